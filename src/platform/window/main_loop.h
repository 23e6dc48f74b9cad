#pragma once

namespace engine {

class Window;

/// Runs the scene at 60 frames a second and shows it, until leaving the game is decided (leaving.h). It catches up a
/// few frames when drawing is slow, sleeps when ahead, and stands still while the window is minimised.
void RunMainLoop(Window& window);

}  // namespace engine
