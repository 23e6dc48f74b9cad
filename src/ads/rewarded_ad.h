#pragma once

#include <string>

#include "platform/core/event.h"

namespace quillmar {

/// Asks for a rewarded ad. `onReward` runs only if it pays, and `owner` is still there. The ad rules go by `level`.
void WatchAdFor(const engine::Tracked& owner, int level, const std::string& placement, engine::Action onReward);

/// The same at the player's campaign level.
void WatchAdFor(const engine::Tracked& owner, const std::string& placement, engine::Action onReward);

}  // namespace quillmar
