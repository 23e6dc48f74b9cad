/*
 * Plays clips through three separate sources, for one-shot sounds, music and ambience. The
 * overloads that take a name look the clip up in an authored list and pass it to the overload that
 * takes a clip, which checks the player's stored switch before anything plays. An unknown name
 * yields an empty clip and ends there in silence.
 */
#include "data/audio/audio_manager.h"

#include "foundation/prefs/player_prefs_util.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<AudioManager>();

void PlayOn(engine::AudioSource& source, engine::AudioClip clip, float volume, bool isLoop) {
  source.clip = clip;
  source.loop = isLoop;
  source.volume = volume;
  source.Play();
}

}  // namespace

engine::AudioClip AudioContainerSO::GetClip(std::string_view clipName) const {
  for (const engine::AudioClip clip : clips)
    if (clip && clip.name() == clipName) return clip;
  return {};
}

void AudioManager::Describe(engine::Fields& fields) {
  fields("commonSound", commonSound)("musics", musics);
  fields("soundPlayer", soundPlayer)("musicPlayer", musicPlayer)("ambientSound", ambientSound);
}

void AudioManager::PlayOneShot(engine::AudioClip audioClip, float volume, float delay, bool isLoop) {
  // The switch is read at the time of the request, so a delayed sound still plays if sounds are
  // turned off during the wait.
  if (audioClip && sdk::PlayerPrefsUtil::SoundEnable()) StartRoutine(PlayShot(audioClip, volume, delay, isLoop));
}

void AudioManager::PlayOneShot(std::string_view clipName, float volume, float delay, bool isLoop) {
  PlayOneShot(commonSound.GetClip(clipName), volume, delay, isLoop);
}

// The parameters are taken by value, so the coroutine keeps its own copies across the wait.
engine::Routine AudioManager::PlayShot(engine::AudioClip clip, float volume, float delay, bool isLoop) {
  if (delay > 0) co_await engine::Seconds(delay);
  soundPlayer->loop = isLoop;
  soundPlayer->PlayOneShot(clip, volume);
}

void AudioManager::PlayMusic(engine::AudioClip clip, float volume, bool isLoop) {
  if (clip && sdk::PlayerPrefsUtil::MusicEnable()) PlayOn(*musicPlayer, clip, volume, isLoop);
}

void AudioManager::PlayMusic(std::string_view clipName, float volume, bool isLoop) {
  PlayMusic(musics.GetClip(clipName), volume, isLoop);
}

void AudioManager::PlayAmbient(engine::AudioClip clip, float volume, bool isLoop) {
  // Ambience obeys the sound switch, not the music one, and its named clips come from commonSound.
  if (clip && sdk::PlayerPrefsUtil::SoundEnable()) PlayOn(*ambientSound, clip, volume, isLoop);
}

void AudioManager::PlayAmbient(std::string_view clipName, float volume, bool isLoop) {
  PlayAmbient(commonSound.GetClip(clipName), volume, isLoop);
}

void AudioManager::StopAll() {
  StopMusic();
  StopSound();
  StopAmbient();
}

}  // namespace quillmar
