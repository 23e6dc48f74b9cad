#pragma once

#include <string_view>

#include "foundation/sdk.h"

namespace vormeg::sdk {

/// The player's switches, all on at first, and the read flags of mail.
class PlayerPrefsUtil {
 public:
  static bool SoundEnable();
  static bool MusicEnable();
  static bool SoundFxEnable();
  static bool VibrateEnable();
  static void SetSoundEnable(bool on);
  static void SetMusicEnable(bool on);
  static void SetSoundFxEnable(bool on);
  static void SetVibrateEnable(bool on);

  static bool CheckMailReaded(std::string_view id);
  static void SetMailReaded(std::string_view id);

  /// Counters that the battle HUD steps through 1 to 5. They are never stored.
  static inline int LV = 1, LV1 = 1, LV2 = 1, LV3 = 1, LV4 = 1, LV5 = 1;
};

}  // namespace vormeg::sdk
