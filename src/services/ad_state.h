#pragma once

#include <functional>

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// What became of a request to load or show an ad. Only AD_REWARD_OK earns a reward.
enum class AD_State {
  AD_NONE,
  AD_LOAD_FAIL,
  AD_LOAD_OK,
  AD_LOAD_OK_WAIT,  ///< Loaded, but held back for now.
  AD_SHOW_FAIL,
  AD_SHOW,
  AD_SHOW_MISS_CB,  ///< The ad has not ended 3 s after its start. Later results still follow.
  AD_REWARD_FAIL,
  AD_REWARD_OK,
  AD_CLOSE,
};

/// Runs on the main thread, several times for one show; may be empty.
using AdCallBack = std::function<void(AD_State)>;

}  // namespace vormeg::sdk
