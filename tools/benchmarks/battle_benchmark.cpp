// One whole frame of a pitched battle: AI, physics, animation, effects and the draw list, without rasterising.

#include <benchmark/benchmark.h>

#include "battle/test_battlefield.h"
#include "battle/units/zadazodo.h"
#include "platform/core/random.h"
#include "platform/draw/scene_drawing.h"
#include "platform/scene/scene.h"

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

void Muster(TestBattlefield& field, Team& team, int units) {
  for (int index = 0; index < units; ++index) {
    const float x = -team.direction * engine::Random::Range(kFrontLine, kFrontLine + kArmyDepth);
    Unit& unit = field.Spawn(team, kArmy[index % kArmy.size()], x, Battlefield::YAtDepth(engine::Random::Value()));
    if (auto* wizard = dynamic_cast<Zadazodo*>(&unit)) wizard->maxMinions = 0;  // the army's minions stand for his
  }
  team.Attack();
}

/// Nobody falls, so the number of fighters holds while blows, numbers and health bars go on.
void Mend(const Team& team) {
  for (Unit* unit : team.units) unit->health = unit->maxHealth * 0.9f;
}

void BattleFrame(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  TestBattlefield field;
  const std::array teams{field.friendlyTeam, field.enemyTeam};
  for (Team* team : teams) {
    Muster(field, *team, units / 2);
    for (Unit* unit : team->units) unit->SetMultipliers(100, 1);
  }

  engine::DrawList list;
  const auto frame = [&] {
    for (const Team* team : teams) Mend(*team);
    engine::Scene::RunFrame();
    engine::DrawScene(list);
  };
  for (int index = 0; index < kWarmUpFrames; ++index) frame();
  for ([[maybe_unused]] auto iteration : state) frame();

  state.counters["fighters"] = static_cast<double>(teams[0]->units.size() + teams[1]->units.size() - teams.size());
  state.counters["quads"] = static_cast<double>(list.quads.size());
}

BENCHMARK(BattleFrame)->Arg(80)->Arg(320)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmar

BENCHMARK_MAIN();
