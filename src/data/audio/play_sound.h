#pragma once

#include "data/audio/sound_manager.h"
#include "platform/draw/camera.h"

// Short forms of SoundManager::PlayRandomSound for its common uses.
namespace quillmar {

inline constexpr int kOrdinarySoundPriority = 128;

/// Plays a sound that is heard wherever the camera is.
inline void PlayScreenSound(std::string_view sound, float volume, int priority,
                            SoundManager::MIXER_GROUP group = SoundManager::MIXER_GROUP::UI) {
  SoundManager::PlayRandomSound(sound, engine::Camera::Main().object().position(), volume, false, priority, group);
}

/// Plays a sound at full volume and ordinary priority, among the sounds of the field.
inline void PlayPlainSound(std::string_view sound, engine::Vec3 position) {
  SoundManager::PlayRandomSound(sound, position, 1, false, kOrdinarySoundPriority, SoundManager::MIXER_GROUP::DEFAULT);
}

/// The same at the camera.
inline void PlayPlainSound(std::string_view sound) {
  PlayPlainSound(sound, engine::Camera::Main().object().position());
}

}  // namespace quillmar
