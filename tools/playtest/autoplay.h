#pragma once

namespace playtest {

class Session;

/// Plays the open or opening battle by taps on the HUD until it is decided. Throws Failure when the time runs out
/// first.
void Autoplay(Session& session, float seconds);

}  // namespace playtest
