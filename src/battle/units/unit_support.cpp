/*
 * Small stateless helpers for unit code: they unpack a sound cue for the sound manager, test the
 * tournament banner and switch a glow on or off.
 */
#include "battle/units/unit_support.h"

#include "battle/seam/battlefield.h"
#include "battle/units/unit.h"
#include "data/campaign/campaign_data.h"

namespace quillmar {

void PlaySound(std::string_view sound, engine::Vec3 position, const SoundCue& cue) {
  SoundManager::PlayRandomSound(sound, position, cue.volume, cue.reach == SoundCue::kOnScreen, cue.priority, cue.group);
}

bool IsTournamentAvatar(TournamentData::AvatarType avatar) {
  return CampaignData::IsInTournamentMode() && TournamentData::GetAvatarType() == avatar;
}

void ShowAura(engine::Object& aura, const Unit& unit, bool isShown) {
  aura.SetActive(isShown);
  // The layer is set again on each call while shown, so the glow follows the unit's drawing order.
  if (isShown) Battlefield::SetRenderLayer(aura, &unit.object());
}

}  // namespace quillmar
