/*
 * Gives the ads controller a clock in milliseconds, a test for an ad's end and a prefixed log
 * line.
 */
#pragma once

#include <cstdint>

#include "ads/adapters/ads_base.h"
#include "ads/ads_helper.h"
#include "foundation/util/sdk_util.h"
#include "platform/core/log.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"

/// What the files of the ads controller share.
namespace vormeg::sdk::controller {

inline constexpr std::int64_t kMillisecondsPerSecond = 1000, kMillisecondsPerMinute = 60'000;

inline std::int64_t Now() { return GameHelper::CurrentTimeMilisReal(); }

// A failed showing counts as an end too, since no close need follow it.
inline bool IsEnd(AD_State state) { return state == AD_State::AD_CLOSE || state == AD_State::AD_SHOW_FAIL; }

// The format must be a constant, as fmt checks it against the arguments while compiling.
template <class... Arguments>
void Trace(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  SdkUtil::logd("ads helper " + fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace vormeg::sdk::controller
