/*
 * Keeps one game for the whole process and gives the benchmarks their steps: start it, open a
 * battle, run a frame. StartGame must come first, and later calls to it do nothing. RunFrame
 * refills a single shared list, so a reference from LastDrawList shows whichever frame ran last.
 */
#include "benchmarks/running_game.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "app/app.h"
#include "data/campaign/campaign_data.h"
#include "data/profile/profile_manager.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/scene_drawing.h"
#include "platform/scene/scene.h"

namespace benchmarks {
namespace {

using namespace quillmar;

/// Long enough for the splash.
constexpr int kStartUpFrames = 300;

std::optional<App> app;
engine::DrawList list;

}  // namespace

void StartGame() {
  if (app) return;
  app.emplace(App::Options{});
  ProfileManager::SetCompletedFirstTutorial(true);
  app->Start();
  for (int frame = 0; frame < kStartUpFrames; ++frame) RunFrame();
}

void OpenBattle(int level) {
  GamePlugins::PopupManager::HideAllPopups();
  CampaignData::selectedLevel = level;
  Game::Instance()->Show();
  // The frame runs before the flag is read, so at least one runs whatever the flag said before.
  do RunFrame();
  while (!Game::IsFullyInitialized);
}

std::size_t RunFrame() {
  engine::Scene::RunFrame();
  engine::DrawScene(list);
  return list.quads.size();
}

const engine::DrawList& LastDrawList() { return list; }

}  // namespace benchmarks

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  // Ends the game while main still runs, instead of leaving it to the destruction of statics,
  // whose order across source files is not fixed.
  benchmarks::app.reset();
}
