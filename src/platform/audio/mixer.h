#pragma once

#include <string_view>

#include "platform/core/name.h"

/// The volumes of the groups that sources play into. content/Mixer.json holds the snapshots, each a volume by group:
/// `{ "Quiet": { "Music": 0, "Default": 0.5 } }`. A group that a snapshot leaves out plays at 1.
namespace engine::Mixer {

/// Fades every group to the snapshot over real seconds. The first snapshot of a run applies at once.
void TransitionTo(std::string_view snapshot, float seconds);
float GroupVolume(Name group);

/// Silences and halts every sound until each pause has been matched by a resume.
void Pause();
void Resume();
bool IsPaused();

}  // namespace engine::Mixer
