#pragma once

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// What this build calls itself towards stores and services.
struct AppConfig {
  static constexpr int verapp = 4;
  static constexpr const char* appid = "com.vormeg.quillmar";
};

}  // namespace vormeg::sdk
