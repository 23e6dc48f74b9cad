#pragma once

#include "platform/audio/audio_clip.h"

/// The loudspeaker. Until it is opened, and on a machine without one, everything here does nothing and the game runs
/// silent; the game's own view of what plays never depends on it.
namespace engine::AudioDevice {

/// Names one playing of a clip; 0 is none.
using Voice = unsigned;

bool Open();
void Close();

/// Long clips are streamed, one at a time. `pan` runs from -1 (left) to 1.
Voice Start(AudioClip clip, bool loop, float gain, float pan);
void SetGain(Voice voice, float gain);
void SetVoicePaused(Voice voice, bool paused);
void Stop(Voice voice);
void SetPaused(bool paused);

/// The loudest sample mixed since the last call, from 0 to 1: how tests hear the game.
float TakePeak();

}  // namespace engine::AudioDevice
