#pragma once

#include <string_view>

namespace quillmar {

/// The player's music and effects switches. They act only through the mixer's snapshots.
class SoundSettingsData {
 public:
  /// Does its work once.
  static void Load();
  static bool IsMusicEnabled();
  static bool IsSoundEnabled();
  static void SetMusicEnabled(bool value);
  static void SetEffectsEnabled(bool value);
  static std::string_view GetAudioMixerSnapshotName();
};

}  // namespace quillmar
