// The frame in which a popup or a battle opens for the first time, with all that it loads.

#include <benchmark/benchmark.h>

#include "benchmarks/running_game.h"
#include "flow/menu_seam.h"

namespace {

using quillmar::MenuSeam;

constexpr int kLevel = 11;

void FirstOpening(benchmark::State& state, void (*open)()) {
  benchmarks::StartGame();
  for ([[maybe_unused]] auto iteration : state) {
    open();
    benchmarks::RunFrame();
  }
}

void Once(benchmark::internal::Benchmark* opening) { opening->Iterations(1)->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(FirstOpening, upgrades, [] { MenuSeam::Get().OpenUpgrade(); })->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, shop, [] { MenuSeam::Get().OpenShopItems({}); })->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, map, [] { MenuSeam::Get().OpenSelectLevel(); })->Apply(Once);
BENCHMARK_CAPTURE(FirstOpening, battle, [] { benchmarks::OpenBattle(kLevel); })->Apply(Once);

}  // namespace
