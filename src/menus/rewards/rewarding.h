#pragma once

#include "platform/scene/component.h"

// What the shop, the wheel, the gifts and the quests all do when they hand something out.
namespace quillmar {

/// Refreshes the badges of the home screen, if it is there.
void RefreshHomeBadges();

/// Whether this tap follows the owner's last accepted one so closely that it is the second half of a double tap.
bool IsRepeatedTap(engine::Component& owner);

}  // namespace quillmar
