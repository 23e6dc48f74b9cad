#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"

namespace quillmar {

/// Plays all of the game's sound: one music source, a pool of effect sources, and a library in which the clips
/// "Step_1" and "Step_2" are variants of the sound "Step".
class SoundManager : public engine::Component {
 public:
  enum class MIXER_GROUP { UI, DEFAULT, DUCK1, DUCK2, DUCK3 };

  static constexpr int NUM_AUDIO_SOURCES = 20;

  /// The first one to wake.
  static inline engine::Ref<SoundManager> instance;
  static inline bool hasInit = false;
  static inline bool hasLoaded = false;

  engine::Ref<engine::AudioSource> musicAudio;
  std::map<std::string, std::vector<engine::AudioClip>, std::less<>> sounds;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::AudioClip previousMusic;

  /// Makes the instance from its template when there is none.
  static void Init();
  /// The instance, after Init.
  static SoundManager& Instance();

  /// Plays a random variant. A smaller `priority` is more important, and may cut off another effect when all sources
  /// are busy. Returns none when nothing plays; an unknown name is no error.
  static engine::AudioSource* PlayRandomSound(std::string_view sound, engine::Vec3 position, float volumeModifier,
                                              bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup);
  static void PlayClickButton();
  /// A random variant; empty for an unknown name.
  static engine::AudioClip getClip(std::string_view nameClip);

  void PlayMusicBg(std::string_view keyMusicBg, bool isLoop);
  void PlayMusicBg(engine::AudioClip clip, bool isLoop);
  void PlayPreviousMusicBg(bool isLoop) { PlayMusicBg(previousMusic, isLoop); }
  void PauseMusic() { musicAudio->Pause(); }
  void ResumeMusic() { musicAudio->Play(); }
  bool BgMusicIsPlaying() const { return musicAudio->IsPlaying(); }
  void StopAllSound();

  /// Fades the mixer to the snapshot of the player's switches.
  void reloadMusicAndSFX();
  engine::Name GetMixerGroup(MIXER_GROUP mixerGroup) const;
  /// Builds the library from the folder "Sounds". Clips are decoded when first played, whatever `preload` says.
  void Load(bool preload = true);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnDestroy() override;

 private:
  engine::AudioSource* ChooseSource(int priority) const;

  engine::Name BgMusicMixerGroup, UIMixerGroup, defaultMixerGroup, duck1MixerGroup, duck2MixerGroup, duck3MixerGroup;
};

}  // namespace quillmar
