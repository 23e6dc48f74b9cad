#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/scene/component.h"

namespace engine {

/// Plays one clip at a time into a mixer group, until it ends or the source is disabled. Whether it still plays follows
/// from the clip's length on the real clock, with or without a loudspeaker.
class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  /// Comes from its object's side of the view, and more quietly from beyond it.
  bool spatial = false;
  /// 0 is the most important; for whoever shares out sources.
  int priority = 128;
  Name group = "Default";

  /// From the beginning; or, when the same clip is paused, from where it was.
  void Play();
  /// Plays a clip to its end beside the source's own.
  void PlayOneShot(AudioClip shot, float shotVolume = 1);
  void Pause();
  void Stop();
  bool IsPlaying() const { return state == State::kPlaying; }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame() override;

 private:
  enum class State { kStopped, kPlaying, kPaused };

  /// From the middle of the view, in half widths of it.
  float SideOfView() const;
  float Gain() const;

  State state = State::kStopped;
  AudioClip playing;
  AudioDevice::Voice voice = 0, lastShot = 0;
  float elapsed = 0, appliedGain = 0;
};

}  // namespace engine
