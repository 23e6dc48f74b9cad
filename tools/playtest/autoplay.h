#pragma once

namespace engine {
class Control;
}

namespace playtest {

class Session;

/// Plays the open or opening battle by taps on the HUD until it is decided. False when the time runs out first.
bool PlayFor(Session& session, float seconds);

/// The same, but throws Failure when the time runs out.
void Autoplay(Session& session, float seconds);

/// False when a player could not press it now.
bool TapIfUsable(Session& session, const engine::Control& control);

}  // namespace playtest
