#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/economy/res_info.h"
#include "platform/core/event.h"
#include "platform/draw/sprite.h"

// What the data layer asks of the menus, and tells them.

namespace quillmar {

/// Rewards for the popup that shows them and grants them when it closes.
struct RewardGiftRequest {
  std::string where;
  bool isShowBonus = false;
  std::vector<ResInfo> giftData;
  engine::Action hidePopupCb;
  bool overlay = false;

  /// Supplied by the menus: shows PopupRewardGift and sets it up.
  static inline void (*showPopup)(RewardGiftRequest request) = nullptr;
};

/// Changes of the player's profile. The profile widget derives from this, which makes the events its own.
struct ProfileEvents {
  static inline engine::Event<engine::Sprite> OnChangeAvatar;
  static inline engine::Event<engine::Sprite> OnChangeFrame;
  static inline engine::Event<const std::string&> OnChangeName;
  static inline engine::Event<int> OnChangeTeamPower;
};

}  // namespace quillmar
