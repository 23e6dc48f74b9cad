#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

// What the shop, the wheel, the gifts and the quests all do when they hand something out.
namespace quillmar {

/// Asks for a rewarded ad. `onReward` runs only if it pays, and `owner` is still there.
void WatchAdFor(const engine::Component& owner, const std::string& placement, engine::Action onReward);

void PlayRewardSound(std::string_view sound, engine::Vec3 position = {});

/// Refreshes the badges of the home screen, if it is there.
void RefreshHomeBadges();

/// Whether this tap follows the owner's last accepted one so closely that it is the second half of a double tap.
bool IsRepeatedTap(engine::Component& owner);

}  // namespace quillmar
