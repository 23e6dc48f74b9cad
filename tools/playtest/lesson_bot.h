#pragma once

namespace quillmar {
class Game;
}

namespace playtest {

class Session;

/// Does what a level's lesson or finale asks for just now, going by what is on screen. False when none is running, and
/// the battle is the player's own.
bool PlayLesson(Session& session, const quillmar::Game& battle);

}  // namespace playtest
