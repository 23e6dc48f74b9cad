#pragma once

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// Where the install came from. Saves hold these numbers.
enum class MediaSourceType {
  googleadwords_int,
  mintegral_int,
  applovin_int,
  Facebook_Ads,
  unityads_int,
  af_cross_promotion,
  ironsource_int,
  bytedanceglobal_int,
  restricted,
  Apple_Search_Ads,
  UnKnown,
};

}  // namespace vormeg::sdk
