#pragma once

#include <string_view>

#include "data/audio/sound_manager.h"
#include "data/tournament/tournament_data.h"

// What the kinds of unit share apart from their base class.

namespace quillmar {

class Unit;

using MixerGroup = SoundManager::MIXER_GROUP;

/// How a sound is played.
struct SoundCue {
  enum Reach { kAnywhere, kOnScreen };

  float volume;
  Reach reach;
  /// Smaller is more important.
  int priority;
  MixerGroup group;
};

void PlaySound(std::string_view sound, engine::Vec3 position, const SoundCue& cue);

/// Whether the player is in a tournament, under the banner that favours this kind.
bool IsTournamentAvatar(TournamentData::AvatarType avatar);

/// Shows a spell's glow on a unit, in front of it, or hides it.
void ShowAura(engine::Object& aura, const Unit& unit, bool isShown);

}  // namespace quillmar
