/*
 * Plays clips through SDL_mixer: short ones on numbered channels, from chunks kept by file, and
 * long ones through the single music stream. Start writes a fresh voice number into the slot it
 * used, and the later calls look the slot up by that number. A voice whose slot has since been
 * taken over is therefore not found, and calls with it do nothing.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace engine::AudioDevice {
namespace {

constexpr int kSampleRate = 44100, kBufferSamples = 1024, kChannels = 32;
/// The slot after the channels stands for the music stream.
constexpr int kStream = kChannels;
constexpr float kStreamedFromSeconds = 12;

// Keeps its voice number after the sound has ended, until the slot is stopped or used again.
struct Slot {
  Voice voice = 0;
  bool paused = false;
};

bool isOpen = false, allPaused = false;
Voice lastVoice = 0;
std::array<Slot, kChannels + 1> slots;
std::map<std::string, Mix_Chunk*> chunks;
Mix_Music* stream = nullptr;
// Atomic because the mixer calls MeasurePeak on its audio thread while the game calls TakePeak.
std::atomic<int> peak = 0;

void MeasurePeak(void*, Uint8* bytes, int length) {
  int loudest = peak;
  for (const Sint16 sample : std::span(reinterpret_cast<Sint16*>(bytes), length / sizeof(Sint16)))
    loudest = std::max(loudest, std::abs(sample));
  peak = loudest;
}

// Unused slots hold 0, so voice 0 has to be refused before the search or it would match one of
// them.
std::optional<int> SlotOf(Voice voice) {
  for (int slot = 0; voice != 0 && slot <= kStream; ++slot)
    if (slots[slot].voice == voice) return slot;
  return std::nullopt;
}

void ApplyGain(int slot, float gain) {
  const int volume = RoundToInt(Clamp01(gain) * MIX_MAX_VOLUME);
  slot == kStream ? Mix_VolumeMusic(volume) : Mix_Volume(slot, volume);
}

// Combines both kinds of pause, so that a voice paused on its own stays paused when the general
// pause ends.
void ApplyPause(int slot) {
  const bool paused = allPaused || slots[slot].paused;
  if (slot == kStream) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    paused ? Mix_Pause(slot) : Mix_Resume(slot);
  }
}

void FreeStream() {
  if (stream) Mix_FreeMusic(std::exchange(stream, nullptr));
  slots[kStream] = {};
}

std::optional<int> StartStream(AudioClip clip, bool loop, float gain) {
  FreeStream();
  stream = Mix_LoadMUS(clip.file().c_str());
  // The volume is set before playing, or the stream would begin at its predecessor's volume.
  ApplyGain(kStream, gain);
  if (!stream || Mix_PlayMusic(stream, loop ? -1 : 0) != 0) return std::nullopt;
  return kStream;
}

std::optional<int> StartChunk(AudioClip clip, bool loop, float gain, float pan) {
  // A failed load leaves a null chunk under the file, so it is not tried again until Close empties
  // the map.
  const auto [entry, isNew] = chunks.try_emplace(clip.file());
  if (isNew) entry->second = Mix_LoadWAV(clip.file().c_str());
  // Gives -1 when every channel is busy; the new sound is then dropped and no playing one is cut
  // off.
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel < 0) return std::nullopt;
  // Panning only dims the far side: pan 0.5 gives 127 on the left and, after clamping, 255 on the
  // right.
  const auto side = [](float share) { return static_cast<Uint8>(Clamp01(share) * std::numeric_limits<Uint8>::max()); };
  ApplyGain(channel, gain);
  Mix_SetPanning(channel, side(1 - pan), side(1 + pan));
  Mix_PlayChannel(channel, entry->second, loop ? -1 : 0);
  return channel;
}

}  // namespace

bool Open() {
  if (isOpen) return true;
  // No format change is allowed, since the peak meter reads 16-bit samples.
  isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples, nullptr, 0) == 0;
  if (!isOpen) {
    LogWarning("no sound: {}", SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(MeasurePeak, nullptr);
  return true;
}

void Close() {
  if (!std::exchange(isOpen, false)) return;
  FreeStream();
  // Chunks are freed while the device is still open, and the emptied map makes a later Open load
  // them afresh.
  for (const auto& [file, chunk] : std::exchange(chunks, {})) Mix_FreeChunk(chunk);
  slots = {};
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice Start(AudioClip clip, bool loop, float gain, float pan) {
  if (!isOpen || !clip) return 0;
  // A clip of exactly 12 seconds is streamed already, and starting it ends the stream that was
  // playing.
  const bool streamed = clip.length() >= kStreamedFromSeconds;
  const auto slot = streamed ? StartStream(clip, loop, gain) : StartChunk(clip, loop, gain, pan);
  if (!slot) return 0;
  slots[*slot] = {++lastVoice, false};
  // A sound started during a general pause must be halted at once, since the mixer itself does not
  // know of allPaused.
  ApplyPause(*slot);
  return lastVoice;
}

void SetGain(Voice voice, float gain) {
  if (const auto slot = SlotOf(voice)) ApplyGain(*slot, gain);
}

void SetVoicePaused(Voice voice, bool paused) {
  const auto slot = SlotOf(voice);
  if (!slot) return;
  slots[*slot].paused = paused;
  ApplyPause(*slot);
}

void Stop(Voice voice) {
  const auto slot = SlotOf(voice);
  if (!slot) return;
  if (*slot == kStream) return FreeStream();
  Mix_HaltChannel(*slot);
  slots[*slot] = {};
}

void SetPaused(bool paused) {
  // Kept even while the device is closed, so that Start can apply it after a later Open.
  allPaused = paused;
  for (int slot = 0; isOpen && slot <= kStream; ++slot) ApplyPause(slot);
}

// Divides by 32768, the magnitude of the lowest sample, so a peak of 16384 gives 0.5; the exchange
// begins a new measurement.
float TakePeak() { return static_cast<float>(peak.exchange(0)) / -std::numeric_limits<Sint16>::min(); }

}  // namespace engine::AudioDevice
