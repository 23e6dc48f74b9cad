#pragma once

#include <string_view>
#include <vector>

#include "foundation/scene/singleton.h"
#include "platform/audio/audio_source.h"

namespace quillmar {

/// An authored list of clips.
struct AudioContainerSO {
  std::vector<engine::AudioClip> clips;

  /// The first clip of that name; empty when there is none.
  engine::AudioClip GetClip(std::string_view clipName) const;

  void Describe(engine::Fields& fields) { fields("clips", clips); }
};

/// A plain player of named clips, which obeys the stored switches itself and needs no mixer. The game's own sounds go
/// through SoundManager.
class AudioManager : public sdk::Singleton<AudioManager> {
 public:
  AudioContainerSO commonSound;
  AudioContainerSO musics;
  engine::Ref<engine::AudioSource> soundPlayer;
  engine::Ref<engine::AudioSource> musicPlayer;
  engine::Ref<engine::AudioSource> ambientSound;

  void PlayOneShot(engine::AudioClip audioClip, float volume = 1, float delay = 0, bool isLoop = false);
  void PlayOneShot(std::string_view clipName, float volume = 1, float delay = 0, bool isLoop = false);
  void PlayMusic(engine::AudioClip clip, float volume = 1, bool isLoop = true);
  void PlayMusic(std::string_view clipName, float volume = 1, bool isLoop = true);
  void PlayAmbient(engine::AudioClip clip, float volume = 1, bool isLoop = true);
  void PlayAmbient(std::string_view clipName, float volume = 1, bool isLoop = true);

  void StopAll();
  void StopMusic() { musicPlayer->Stop(); }
  void StopSound() { soundPlayer->Stop(); }
  void StopAmbient() { ambientSound->Stop(); }
  void ResumeMusic() { musicPlayer->Play(); }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine PlayShot(engine::AudioClip clip, float volume, float delay, bool isLoop);
};

}  // namespace quillmar
