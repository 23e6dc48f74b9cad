#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "support/clean_state.h"
#include "support/silent_server.h"

namespace {

using testing_support::SilentServer;

constexpr float kTimeRequestLimit = 5;
/// How much two runs of the same script may differ on a loaded machine, as under the sanitizers with every core busy.
constexpr float kJitterSeconds = 2;
/// Far beyond any limit: a request that waits for ever is cut off here, and fails the test.
constexpr int kPatienceSeconds = 60;

/// Plays tests/served/silent.play on a fresh data folder with these settings, and gives the seconds it took.
float SecondsToPlay(const std::string& name, const std::string& settings) {
  const std::filesystem::path folder = std::filesystem::path(SCENARIO_FOLDER) / ("served.silent." + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "settings.json") << settings;
  const std::string command = fmt::format("timeout {} '{}' --data-dir '{}' '{}'", kPatienceSeconds, PLAYTEST,
                                          folder.string(), testing_support::SourcePath("tests/served/silent.play"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::system(command.c_str()), 0) << name;
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

TEST(Silent, AServerThatNeverAnswersHoldsUpPlaytestNoLongerThanTheTimeLimit) {
  const SilentServer server;
  const float usual = SecondsToPlay("usual", "{}");
  const float held = SecondsToPlay("held", fmt::format(R"({{"web.timeService": "{}"}})", server.Url()));
  EXPECT_GE(server.Accepted(), 1);
  EXPECT_LT(held - usual, kTimeRequestLimit + kJitterSeconds);
}

}  // namespace
