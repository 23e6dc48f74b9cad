/*
 * Follows a clip on a clock of its own and passes the changes on to the device. Play starts a
 * voice and resets the clock; OnLateFrame advances it, ends a clip that does not loop and sends on
 * a changed gain. The state never reads anything back from the device, so voice 0 serves as well
 * as a real one.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/draw/camera.h"

namespace engine {
namespace {

const bool kRegistered = Register<AudioSource>();

// An object at the edge of the view is panned by 0.4; the limit of 0.7 is reached at 1.75 half
// widths.
constexpr float kPanAtEdge = 0.4f, kWidestPan = 0.7f;
constexpr float kFalloffPerHalfWidth = 0.45f, kQuietestShare = 0.15f;

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip)("volume", volume)("loop", loop)("playOnEnable", playOnEnable)("spatial", spatial);
  fields("priority", priority)("group", group);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::Play() {
  // Compares with the clip that was started, as the public field may have been changed during the
  // pause.
  if (state == State::kPaused && playing == clip) {
    state = State::kPlaying;
    AudioDevice::SetVoicePaused(voice, false);
    return;
  }
  AudioDevice::Stop(std::exchange(voice, 0));
  state = clip && object().activeInScene() ? State::kPlaying : State::kStopped;
  if (!IsPlaying()) return;
  playing = clip;
  elapsed = 0;
  appliedGain = Gain();
  voice = AudioDevice::Start(clip, loop, appliedGain, std::clamp(SideOfView() * kPanAtEdge, -kWidestPan, kWidestPan));
}

void AudioSource::PlayOneShot(AudioClip shot, float shotVolume) {
  // The gain of a shot is fixed here; OnLateFrame adjusts only the source's main voice.
  lastShot = AudioDevice::Start(shot, false, Gain() * shotVolume, 0);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  state = State::kPaused;
  AudioDevice::SetVoicePaused(voice, true);
}

void AudioSource::Stop() {
  state = State::kStopped;
  AudioDevice::Stop(std::exchange(voice, 0));
  AudioDevice::Stop(std::exchange(lastShot, 0));
}

void AudioSource::OnLateFrame() {
  if (!IsPlaying() || Mixer::IsPaused()) return;
  elapsed += Time::RealDelta();
  // The device lags a little behind this clock, so the voice is left to ring out.
  if (!loop && elapsed >= playing.length()) state = State::kStopped;
  if (const float gain = Gain(); gain != appliedGain) AudioDevice::SetGain(voice, appliedGain = gain);
}

float AudioSource::SideOfView() const {
  if (!spatial) return 0;
  const Box view = Camera::Main().View();
  return (object().position().x - view.centre().x) / (view.size().x / 2);
}

float AudioSource::Gain() const {
  // Inside the view the clamp gives 1. Two half widths out it is 1 - 0.45 = 0.55, and far away it
  // stays at 0.15.
  const float nearness = std::clamp(1 - (std::abs(SideOfView()) - 1) * kFalloffPerHalfWidth, kQuietestShare, 1.f);
  return volume * nearness * Mixer::GroupVolume(group);
}

}  // namespace engine
