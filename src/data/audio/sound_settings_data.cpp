/*
 * Caches the player's two sound switches in memory, read from the preferences on first use, and
 * turns them into the name of one of four mixer snapshots. A setter changes cache and preference,
 * then has the sound manager apply the result.
 */
#include "data/audio/sound_settings_data.h"

#include "data/audio/sound_manager.h"
#include "foundation/prefs/player_prefs_util.h"
#include "platform/scene/scene.h"

namespace quillmar {
namespace {

bool isMusicEnabled = true;
bool isEffectsEnabled = true;
bool isLoaded = false;
/// Read again from the preferences of the next run.
const bool kCleared = engine::Scene::WhenCleared([] { isLoaded = false; });

}  // namespace

void SoundSettingsData::Load() {
  if (isLoaded) return;
  isMusicEnabled = sdk::PlayerPrefsUtil::MusicEnable();
  isEffectsEnabled = sdk::PlayerPrefsUtil::SoundFxEnable();
  isLoaded = true;
}

bool SoundSettingsData::IsMusicEnabled() {
  Load();
  return isMusicEnabled;
}

bool SoundSettingsData::IsSoundEnabled() {
  Load();
  return isEffectsEnabled;
}

void SoundSettingsData::SetMusicEnabled(bool value) {
  isMusicEnabled = value;
  // Stored before the mixer reloads: when no switch has been read yet, the first query loads both
  // from the preferences and must find the new value there.
  sdk::PlayerPrefsUtil::SetMusicEnable(value);
  SoundManager::Instance().reloadMusicAndSFX();
}

void SoundSettingsData::SetEffectsEnabled(bool value) {
  isEffectsEnabled = value;
  sdk::PlayerPrefsUtil::SetSoundFxEnable(value);
  SoundManager::Instance().reloadMusicAndSFX();
}

std::string_view SoundSettingsData::GetAudioMixerSnapshotName() {
  if (IsMusicEnabled()) return IsSoundEnabled() ? "MusicWithEffects" : "MusicWithNoEffects";
  return IsSoundEnabled() ? "EffectsWithNoMusic" : "NoMusicNoEffects";
}

}  // namespace quillmar
