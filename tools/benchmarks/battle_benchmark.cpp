// One whole frame of a pitched battle: AI, physics, animation, effects, the HUD and the draw list, without rasterising.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <bit>
#include <cstdint>
#include <map>

#include "battle/teams/team.h"
#include "battle/units/zadazodo.h"
#include "benchmarks/running_game.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/start_of_game_scroll.h"
#include "flow/levels/level.h"
#include "platform/core/random.h"
#include "platform/draw/draw_list.h"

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

/// Two armies of that many fighters in all, kept fighting from frame to frame.
class PitchedBattle {
 public:
  explicit PitchedBattle(int units) : battle(OpenEmptyBattle()), teams{battle.friendlyTeam, battle.enemyTeam} {
    for (Team* team : teams) Muster(*team, units / 2);
    for (int index = 0; index < kWarmUpFrames; ++index) Frame();
  }

  std::size_t Frame() {
    for (Team* team : teams) KeepFighting(*team);
    return benchmarks::RunFrame();
  }
  double Fighters() const {
    return static_cast<double>(teams[0]->units.size() + teams[1]->units.size() - teams.size());
  }

 private:
  const Game& battle;
  std::array<Team*, 2> teams;
};

void BattleFrame(benchmark::State& state) {
  PitchedBattle battle(static_cast<int>(state.range(0)));
  std::size_t quads = 0;
  for ([[maybe_unused]] auto iteration : state) quads = battle.Frame();
  state.counters["fighters"] = battle.Fighters();
  state.counters["quads"] = static_cast<double>(quads);
}

/// FNV-1a over every corner, run and clip of a draw list, the pictures numbered as the lists first show them.
class ListDigest {
 public:
  void Add(const engine::DrawList& list) {
    Add(static_cast<std::uint32_t>(list.quads.size()));
    for (const engine::DrawList::Quad& quad : list.quads) {
      for (const engine::DrawList::Corner& corner : quad.corners) {
        Add(corner.position), Add(corner.uv);
        Add(std::bit_cast<std::uint32_t>(corner.color));
      }
    }
    for (const engine::DrawList::Run& run : list.runs) {
      Add(pictures.emplace(run.picture, static_cast<std::uint32_t>(pictures.size())).first->second);
      Add(std::bit_cast<std::uint32_t>(run.squaredScale));
      Add(static_cast<std::uint32_t>(run.quads)), Add(static_cast<std::uint32_t>(run.clip));
      Add(static_cast<std::uint32_t>(run.additive));
    }
    for (const engine::DrawList::Clip& clip : list.clips) Add(clip.box.min), Add(clip.box.max);
  }
  std::uint64_t value() const { return sum; }

 private:
  void Add(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) sum = (sum ^ (word >> shift & 0xff)) * 0x100000001b3ull;
  }
  void Add(engine::Vec2 point) {
    Add(std::bit_cast<std::uint32_t>(point.x));
    Add(std::bit_cast<std::uint32_t>(point.y));
  }

  std::uint64_t sum = 0xcbf29ce484222325ull;
  std::map<const engine::Picture*, std::uint32_t> pictures;
};

/// Not a timing: one number for all that the 80-unit battle draws in a few hundred frames, so that a change meant to
/// leave the picture alone can be shown to. Run it on its own (`--benchmark_filter=BattleDrawing`), so that the game
/// starts as it does at launch, and compare the label with that of the build before.
void BattleDrawing(benchmark::State& state) {
  constexpr int kUnits = 80;
  PitchedBattle battle(kUnits);
  ListDigest digest;
  for ([[maybe_unused]] auto iteration : state) {
    battle.Frame();
    digest.Add(benchmarks::LastDrawList());
  }
  state.SetLabel(fmt::format("digest {:016x} of {} frames", digest.value(), state.iterations()));
}

BENCHMARK(BattleFrame)->Arg(80)->Arg(320)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BattleDrawing)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quillmar
