/*
 * Plays a scripted ranked match in the real game program against a server inside the test, then
 * looks at what the game sent. The answers must be set up before the game starts, and the requests
 * are read after it has exited.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "support/clean_state.h"
#include "support/loopback_server.h"

namespace {

using testing_support::LoopbackServer;

/// Plays a script of this folder in the whole game, on a fresh data folder, with that game server.
bool Play(const std::string& script, const LoopbackServer& server) {
  const std::filesystem::path folder = std::filesystem::path(SCENARIO_FOLDER) / ("served." + script);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the settings are on disk before
  // the game reads them. Doubled braces come out as single ones.
  std::ofstream(folder / "settings.json") << fmt::format(R"({{"server.game": "{}"}})", server.Url());
  const std::string command = fmt::format("'{}' --data-dir '{}' '{}'", PLAYTEST, folder.string(),
                                          testing_support::SourcePath(fmt::format("tests/served/{}.play", script)));
  return std::system(command.c_str()) == 0;
}

TEST(Ranked, AnOpponentFromTheServerIsFoughtAndTheResultIsSentBack) {
  LoopbackServer server;
  server.On("/api/quillmar/user-info/list-opponent",
            {.body = R"({"data":[{"userId":"ada","name":"Ada Fernhollow","avatarId":4},)"
                     R"({"userId":"bo","name":"Bo Fernhollow","avatarId":5}]})"});
  server.On("/api/quillmar/user-info/save", {.body = R"({"data":{}})"});
  server.On("/api/quillmar/match/save", {.body = R"({"data":{}})"});
  ASSERT_TRUE(Play("ranked", server));

  // The result has to be the last thing sent. The defender is the second opponent offered, and the
  // player, as attacker, wins.
  const LoopbackServer::Request result = server.Requests().back();
  ASSERT_EQ(result.path, "/api/quillmar/match/save");
  EXPECT_EQ(result.fields.at("defenderId"), "bo");
  EXPECT_EQ(result.fields.at("winnerId"), result.fields.at("attackerId"));
}

}  // namespace
