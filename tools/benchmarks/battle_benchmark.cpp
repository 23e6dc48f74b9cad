// One whole frame of a pitched battle: AI, physics, animation, effects, the HUD and the draw list, without rasterising.

#include <benchmark/benchmark.h>

#include "battle/teams/team.h"
#include "battle/units/zadazodo.h"
#include "benchmarks/running_game.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/start_of_game_scroll.h"
#include "flow/levels/level.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using enum UnitType;

constexpr std::array kArmy{VIDEVIZEVE, DUZUDIVA, ARCHER,   VIDEVIZEVE, ARCHER,     DUZUDIVA, MINION,
                           VIDEVIZEVE, ARCHER,   DUZUDIVA, ZADAZODO,   VIDEVIZEVE, ARCHER,   VURUD,
                           DUZUDIVA,   ARCHER,   MINION,   GIANT,      VIDEVIZEVE, ARCHER};
constexpr float kFrontLine = 2, kArmyDepth = 6;
/// Until the lines have met and the pools have grown.
constexpr int kWarmUpFrames = 600;
constexpr int kMeasuredFrames = 3000;
constexpr int kLevel = 3;

/// A battle in which nobody starts or comes of his own accord.
Game& OpenEmptyBattle() {
  benchmarks::StartGame();
  benchmarks::OpenBattle(kLevel);
  Game& battle = *Game::instance;
  battle.level->pauseSpawnGroups = true;
  battle.level->friendlyTeam.startingUnits.clear();
  battle.level->enemyTeam.startingUnits.clear();
  battle.hud->startOfGameScroll->Close();
  battle.SetCameraPosition(0, 1);
  return battle;
}

void Muster(Team& team, int units) {
  for (int index = 0; index < units; ++index) {
    Unit& unit = *team.BuildUnit(kArmy[index % kArmy.size()], false);
    const float x = -team.direction * engine::Random::Range(kFrontLine, kFrontLine + kArmyDepth);
    unit.SetPosition({x, Battlefield::YAtDepth(engine::Random::Value()), 0});
    unit.SetMultipliers(100, 1);
    if (auto* wizard = dynamic_cast<Zadazodo*>(&unit)) wizard->maxMinions = 0;  // the army's minions stand for his
  }
}

/// Nobody falls, retreats or is bought, so the number of fighters holds while blows, numbers and health bars go on.
void KeepFighting(Team& team) {
  for (Unit* unit : team.units) unit->health = unit->maxHealth * 0.9f;
  team.gold = 0;
  team.Attack();
}

void BattleFrame(benchmark::State& state) {
  const Game& battle = OpenEmptyBattle();
  const std::array teams{battle.friendlyTeam, battle.enemyTeam};
  for (Team* team : teams) Muster(*team, static_cast<int>(state.range(0)) / 2);

  std::size_t quads = 0;
  const auto frame = [&] {
    for (Team* team : teams) KeepFighting(*team);
    quads = benchmarks::RunFrame();
  };
  for (int index = 0; index < kWarmUpFrames; ++index) frame();
  for ([[maybe_unused]] auto iteration : state) frame();

  state.counters["fighters"] = static_cast<double>(teams[0]->units.size() + teams[1]->units.size() - teams.size());
  state.counters["quads"] = static_cast<double>(quads);
}

BENCHMARK(BattleFrame)->Arg(80)->Arg(320)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmar
