#pragma once

#include <optional>

#include "battle/teams/team.h"

namespace quillmar {
class Game;
}

// What a competent player would order next. It casts no spell and drives no unit.
namespace playtest {

/// None while it saves up, or has no room.
std::optional<quillmar::UnitType> ChooseRecruit(const quillmar::Game& battle);
quillmar::Team::Stance ChooseStance(const quillmar::Game& battle);

}  // namespace playtest
