/*
 * Tests the tournament bracket against the bots and the weekly season. Bracket builds a content
 * folder with the real level data and generated personas, points the content roots at it and loads
 * it; each test then draws, plays, saves or restores a bracket. Season moves the wall clock and
 * starts the game at chosen moments to see whether a tournament is open and when a clock that was
 * set back locks it. The bracket's state lives in static members of TournamentData, so the restore
 * test clears them before it loads.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "data/data_test.h"
#include "data/tournament/temp.h"
#include "data/tournament/tournament_data.h"
#include "data/tournament/tournament_manager.h"
#include "platform/storage/settings.h"
#include "support/clean_state.h"
#include "support/loopback_server.h"

namespace quillmar {
namespace {

namespace fs = std::filesystem;
using Type = PersonalityRecord::Type;
using Tier = PersonalityRecord::Tier;
using State = TournamentData::STATE;

// Runs before main(), so the record type is registered when the fixture loads persona files that
// name it.
const bool kRegistered = engine::Register<PersonalityRecord>();

/// The real levels, and the fewest personas that fill a bracket.
class Bracket : public DataTest {
 protected:
  Bracket() {
    fs::create_directories(root / "Personalities");
    fs::copy(testing_support::SourcePath("content/TournamentData.json"), root);
    // Two easy, four middle and two hard contenders, with seven fillers and the player, make the
    // sixteen of the first round. The types are numbered on from GRANDMA and FILLER1, so those
    // enumerators must stay consecutive.
    constexpr std::array kContenders{"TOP", "TOP", "MID", "MID", "MID", "MID", "BOTTOM", "BOTTOM"};
    for (int i = 0; i < 8; ++i) Write(static_cast<int>(Type::GRANDMA) + i, kContenders[i]);
    for (int i = 0; i < 7; ++i) Write(static_cast<int>(Type::FILLER1) + i, "TOP");
    Write(static_cast<int>(Type::PLAYER), "TOP");
    engine::SetContentRoots({root.string()});
    TournamentData::Load();
  }
  ~Bracket() override { fs::remove_all(root); }

 private:
  // Names the file after the number of the type. The doubled braces are fmt's way to write a
  // single one.
  void Write(int type, const char* tier) const {
    std::ofstream(root / "Personalities" / fmt::format("{}.json", type))
        << fmt::format(R"({{"components":{{"PersonalityRecord":{{"type":{},"tier":"{}"}}}}}})", type, tier);
  }

  fs::path root = testing::TempDir() + "quillmar_bracket_" + std::to_string(getpid());
};

TEST_F(Bracket, HoldsEveryoneOnceAndGetsHarderRoundByRound) {
  for (int draw = 0; draw < 20; ++draw) {
    TournamentData::StartTournament(0);
    const auto& tree = TournamentData::tournamentTree;
    // Stops the test here if a round is missing, since tree[4] is read next. Index 4 is the full
    // field and index 0 the winner.
    ASSERT_EQ(tree.size(), 5u);
    EXPECT_EQ(std::set(tree[4].begin(), tree[4].end()).size(), 16u);
    // Each place must hold one of the two beneath it: place 1 of a round comes from places 2 and 3
    // of the next larger one.
    for (std::size_t round = 0; round < 4; ++round) {
      for (std::size_t place = 0; place < tree[round].size(); ++place)
        EXPECT_THAT(tree[round][place], testing::AnyOf(tree[round + 1][2 * place], tree[round + 1][2 * place + 1]));
    }
    // Fillers may win their own matches but never meet the player. After the four rounds there is
    // nobody left to play.
    for (const Tier tier : {Tier::BOTTOM, Tier::MID, Tier::MID, Tier::TOP}) {
      EXPECT_EQ(TournamentData::GetOpponent()->tier, tier);
      EXPECT_LT(TournamentData::GetOpponent()->type, Type::FILLER1);
      TournamentData::ProgressToNextRound();
    }
    EXPECT_FALSE(TournamentData::GetOpponent());
  }
}

TEST_F(Bracket, AWinBringsACrownAndAWait) {
  EXPECT_EQ(TournamentData::GetTournamentState(), State::READY_TO_START);
  TournamentData::StartTournament(1);
  EXPECT_EQ(TournamentData::GetTournamentState(), State::IN_PROGRESS);
  // A new bracket starts at tier 4, and five steps bring it to -1. The two extra calls must not go
  // lower, as the stored tier shows.
  for (int round = 0; round < 7; ++round) TournamentData::ProgressToNextRound();
  TournamentData::FinishTournament();
  // Finishing twice must not pay twice: the events and the stored crowns show a single win.
  TournamentData::FinishTournament();
  EXPECT_THAT(Events(), ElementsAre("win_tournament", "win_hard_crown"));
  EXPECT_THAT(prefs::GetString("tournament"),
              testing::StartsWith(
                  R"({"tier":-1,"crownsNormal":0,"crownsHard":1,"crownsInsane":0,"avatar":"Miner","difficulty":1,)"
                  R"("shouldShowWinLoss":true,"hasStarted":false,"lastTournamentFinishTime":"1772614800",)"
                  R"("tournamentLadder":[["PLAYER"],[")"));
  EXPECT_EQ(TournamentData::GetTournamentState(), State::WIN_LOSS);

  TournamentData::shouldShowWinLoss = false;
  wall_clock::Advance(3600);
  EXPECT_EQ(TournamentData::GetTournamentState(), State::WAITING);
  // An hour of the 10800 seconds has passed, and the 7200 that remain cost 120 gems.
  EXPECT_EQ(TournamentData::GemCostToSkip(), 120);
  wall_clock::Advance(-1e6);
  // With the clock set far back, the time since the finish is negative. The wait is held at its
  // full length instead of growing.
  EXPECT_EQ(TournamentData::SecondsToWait(), 10800);
  TournamentData::SkipWaiting();
  EXPECT_EQ(TournamentData::GetTournamentState(), State::READY_TO_START);
}

TEST_F(Bracket, IsRestoredWholeOrDrawnAnew) {
  TournamentData::ProgressToNextRound();
  // Taking the values out leaves the static members empty, so equality after Load() proves that
  // they came from storage.
  const auto tree = std::exchange(TournamentData::tournamentTree, {});
  const auto levels = std::exchange(TournamentData::roundLevels, {});
  TournamentData::tier = 0;
  TournamentData::Load();
  EXPECT_EQ(TournamentData::tournamentTree, tree);
  EXPECT_EQ(TournamentData::roundLevels, levels);
  EXPECT_EQ(TournamentData::tier, 3);

  // A ladder that is too short, one with a number for a round, and a text that is no JSON all lead
  // to a fresh bracket at tier 4.
  for (const char* text : {R"({"tier":2,"avatar":"Giant","tournamentLadder":[["PLAYER"]]})",
                           R"({"tier":2,"roundLevels":[],"tournamentLadder":[["PLAYER"],7]})", "garbage"}) {
    prefs::SetString("tournament", text);
    TournamentData::Load();
    EXPECT_EQ(TournamentData::tier, 4);
    EXPECT_EQ(TournamentData::tournamentTree.back().size(), 16u);
  }
  // The avatar of the first text was still accepted, although its ladder was not, and the later
  // texts leave it alone.
  EXPECT_EQ(TournamentData::GetAvatarType(), TournamentData::AvatarType::GIANT);
  EXPECT_EQ(prefs::GetString("tournament.broken"), "garbage");
}

class Season : public DataTest {
 protected:
  // The clock has to be set before Start(), which takes the season from it. Settle() lets the
  // answer about the time arrive before the question is asked.
  bool OngoingAt(DateTime now) {
    wall_clock::Set(now);
    Start();
    sdk::GameRes::SetLevel(sdk::Level_type::Normal, 12);
    Settle();
    return TournamentManager::Instance()->IsTournamentOngoing();
  }
};

TEST_F(Season, OpensForTheNextStartAndLocksAClockSetBack) {
  // The first start only sets up the season that began on 2 March. A second one at the same moment
  // finds it open.
  EXPECT_FALSE(OngoingAt(DateTime(2026, 3, 8, 23)));
  EXPECT_EQ(TournamentManager::LastSeasonEndTime, DateTime(2026, 3, 2));
  EXPECT_TRUE(OngoingAt(DateTime(2026, 3, 8, 23)));
  EXPECT_FALSE(OngoingAt(DateTime(2026, 3, 1)));
  // Back inside the season, but the earlier step back to 1 March still locks it. The start on 9
  // March begins a new week, and the one after that is open again.
  EXPECT_FALSE(OngoingAt(DateTime(2026, 3, 4)));
  EXPECT_FALSE(OngoingAt(DateTime(2026, 3, 9, 0, 30)));
  EXPECT_TRUE(OngoingAt(DateTime(2026, 3, 10)));
  EXPECT_EQ(TournamentManager::InitializeTime, DateTime(2026, 3, 2));
}

TEST_F(Season, TrustsTheTimeServiceWhenItAnswers) {
  testing_support::LoopbackServer server;
  engine::settings::Set("web.timeService", server.Url());
  // The service is an hour ahead of the clock set below, which is enough to lock the season. When
  // it fails with status 500, the local clock is believed and the lock goes.
  server.On("/api/Time/current/zone", {.body = R"({"dateTime":"2026-03-04T10:00:00.1234567"})"});
  OngoingAt(DateTime(2026, 3, 4, 9));
  EXPECT_EQ(server.Requests().at(0).target, "/api/Time/current/zone?timeZone=Etc/UCT");
  EXPECT_TRUE(TournamentManager::IsLockedByAnticheat() && TournamentManager::IsNotSetup());

  server.On("/api/Time/current/zone", {.status = 500});
  OngoingAt(DateTime(2026, 3, 4, 9));
  EXPECT_FALSE(TournamentManager::IsLockedByAnticheat() || TournamentManager::IsNotSetup());
}

TEST_F(Season, ScoresGiveTiersAndStreaksBonuses) {
  using Rank = TournamentRankingData::TournamentRankingTier;
  EXPECT_THAT((std::array{Temp::GetTier(-1), Temp::GetTier(), Temp::GetTier(1100), Temp::GetTier(9999)}),
              ElementsAre(Rank::None, Rank::Bronze, Rank::Silver, Rank::Challenger));
  // The bonus first appears at a streak of 10. The last one, 20, is stored as 15, which the check
  // after the loop reads.
  for (const auto& [streak, bonus] : {std::pair{4, 0}, {10, 1}, {11, 2}, {20, 3}}) {
    Temp::SetStreak(streak);
    EXPECT_EQ(Temp::BonusPointFromStreak(), bonus);
  }
  EXPECT_EQ(Temp::Streak(), 15);
}

}  // namespace
}  // namespace quillmar
