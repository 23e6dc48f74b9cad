#pragma once

#include "data/audio/sound_manager.h"
#include "platform/draw/camera.h"

namespace quillmar {

/// Plays a sound of the HUD, which is heard wherever the camera is.
inline void PlayHudSound(std::string_view sound, float volume, int priority,
                         SoundManager::MIXER_GROUP group = SoundManager::MIXER_GROUP::UI) {
  SoundManager::PlayRandomSound(sound, engine::Camera::Main().object().position(), volume, false, priority, group);
}

/// The same at full volume, among the sounds of the field.
inline void PlayPlainSound(std::string_view sound) {
  constexpr int kOrdinaryPriority = 128;
  PlayHudSound(sound, 1, kOrdinaryPriority, SoundManager::MIXER_GROUP::DEFAULT);
}

}  // namespace quillmar
