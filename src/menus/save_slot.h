#pragma once

#include "data/campaign/campaign_data.h"

namespace quillmar {

/// Makes a save slot the active one. The slot also decides whose rules the next battle follows.
inline void LoadSaveSlot(int slot) {
  CampaignData::SetSaveSlot(slot);
  CampaignData::Load();
}

}  // namespace quillmar
