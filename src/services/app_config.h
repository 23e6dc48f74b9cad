#pragma once

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// The build's constants. Addresses of stores and servers are settings.
struct AppConfig {
  static constexpr int verapp = 4;
  static constexpr const char* appid = "com.vormeg.quillmar";
  static constexpr int gameID = 1088;
  /// The percent of ad revenue that is reported, until the remote configuration says otherwise.
  static constexpr int PerValuePostFir = 90;
  static constexpr int level_change_model = 0;
  static constexpr bool isAddAdsMob = false, isOnlyDefault = false, isBannerIpad = false;

  // The ad networks' orders; see ObjectAdsCf.
  static constexpr const char* defaultStepBanner = "cir:6#re:0";
  static constexpr const char* defaultStepFull = "cir:6#re:0,10";
  static constexpr const char* defaultExcluseFull = "";
  static constexpr const char* defaultStepGift = "cir:6#re:0";
};

}  // namespace vormeg::sdk
