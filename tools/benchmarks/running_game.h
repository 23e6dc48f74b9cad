#pragma once

#include <cstddef>

namespace engine {
struct DrawList;
}

namespace benchmarks {

/// Starts the game on a temporary save, unless it runs, and waits for the home screen.
void StartGame();
/// Replaces the screen by a campaign battle, and runs the frame that sets it up.
void OpenBattle(int level);
/// Runs one frame and builds its draw list, without rasterising. Returns the number of quads.
std::size_t RunFrame();
/// What the last RunFrame drew.
const engine::DrawList& LastDrawList();

}  // namespace benchmarks
