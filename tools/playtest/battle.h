#pragma once

#include <string>

#include "platform/core/json.h"

namespace quillmar {
class Game;
}

namespace playtest {

class Session;

/// The battle screen, while a battle is set up on it.
quillmar::Game* RunningBattle();

/// Fails when a side's population is not that of its living units and its queued orders.
void CheckPopulations();

/// The state's "battle".
engine::Json DescribeBattle(const Session& session);

/// Opens a battle without the menus: a campaign level's number, "ranked", "survival", or a tournament level's name.
void OpenBattle(Session& session, const std::string& which);

/// Taps the first living friendly unit of that kind that is in view, scrolling to one if none is.
void TapUnit(Session& session, const std::string& kind);

}  // namespace playtest
