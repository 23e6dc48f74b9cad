/*
 * Checks ranked play: finding opponents, uploading the profile and match results, leaderboards,
 * match history, chapters, generated names and the placement of a world point on the canvas.
 * Ranked gives the player the id "me" before Start(), and GameServer adds a loopback server whose
 * address enters the settings after that start. Replies arrive later than the calls that ask for
 * them, so a test triggers a request, calls Settle() and then reads the managers or
 * server.Requests(). A further Start() inside a test plays the next launch of the game, which
 * works from what the earlier one stored.
 */
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "data/canvas_extensions.h"
#include "data/data_test.h"
#include "data/menu_seam.h"
#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/chapter_manager.h"
#include "data/ranked/leaderboard_manager.h"
#include "data/ranked/match_history_manager.h"
#include "data/ranked/match_making_manager.h"
#include "data/ranked/name_generator.h"
#include "data/ranked/pvp_manager.h"
#include "data/server/game_server.h"
#include "data/units/team_manager.h"
#include "platform/draw/camera.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"

namespace quillmar {
namespace {

using testing_support::LoopbackServer;

class Ranked : public DataTest {
 protected:
  Ranked() {
    ProfileManager::SetId("me");
    Start();
  }

  // Depends on the manager calling back before CheckAndGetOpponent returns. If it did not, found
  // would be empty and value() would throw, failing the test.
  static UserInfo NextOpponent() {
    std::optional<UserInfo> found;
    MatchMakingManager::Instance()->CheckAndGetOpponent([&](const UserInfo& opponent) { found = opponent; });
    return found.value();
  }
};

class GameServer : public Ranked {
 protected:
  static constexpr const char* kOpponents = "/api/quillmar/user-info/list-opponent";

  // The base class has already run Start() by now, and the member server is constructed before
  // this body, so its address is valid here. What Start() itself did could not reach this server.
  GameServer() { engine::settings::Set("server.game", server.Url()); }

  LoopbackServer server;
};

TEST_F(GameServer, OpponentsAreWalkedWithTheCursorAndCountedHere) {
  // The list holds the player's own entry, a real opponent whose fields are partly out of range or
  // null, and a bot. The first must be skipped and the second repaired before it is shown.
  server.On(
      kOpponents,
      {.body = R"({"data":[{"userId":"me"},{"userId":"ada","name":"Real Ada","teamPower":9,"teamInfo":"0","new":1,)"
               R"("avatarId":-3,"country":null},{"userId":"BOT","name":"Placeholder1"}]})"});
  // No reply has arrived yet, so the first question is answered with a bot while the request is
  // under way.
  EXPECT_EQ(NextOpponent().userId, "BOT");
  Settle();
  const int power = TeamManager::Instance()->TeamPower;
  EXPECT_EQ(server.Requests().at(0).target,
            fmt::format("{}?minPower={}&maxPower={}", kOpponents, power - 2000, power + 2000));

  // The fetched list is used from the next start on. Asking twice gives Ada both times, because
  // looking does not move the cursor; StartGame() does.
  Start();
  EXPECT_EQ(NextOpponent().name, "Real Ada");
  const UserInfo ada = NextOpponent();
  // The reply gave Ada a power of 9, yet she is shown within 200 of the player's own. Her avatar
  // -3 likewise falls back to the picture of avatar 0.
  EXPECT_NEAR(ada.teamPower, power, 200);
  EXPECT_EQ(ProfileData::GetAvatar(ada.avatarId), ProfileData::GetAvatar(0));
  PvpManager::Instance()->StartGame();
  EXPECT_EQ(NextOpponent().is_bot, UserInfo::InfoType::Bot);
  PvpManager::Instance()->StartGame();
  // Two games have used up Ada and the bot, so the list is at its end. That causes the second
  // request counted below and sets the cursor back to 0.
  EXPECT_NE(NextOpponent().name, "Real Ada");
  Settle();
  EXPECT_EQ(server.Requests().size(), 2u);
  EXPECT_EQ(MatchMakingManager::OpponentIndex(), 0);
}

TEST_F(GameServer, EveryFailureEndsInAGeneratedOpponent) {
  const std::string good = R"({"data":[{"userId":"ada"}]})";
  // Four ways to fail: an error status with a readable body, a body that is not JSON, JSON whose
  // entry is no object, and a good reply that comes after 5.5 seconds.
  const LoopbackServer::Reply failures[] = {{.body = good, .status = 500},
                                            {.body = "<html>"},
                                            {.body = R"({"data":[7]})"},
                                            {.body = good, .delaySeconds = 5.5f}};
  for (const auto& failure : failures) {
    server.On(kOpponents, failure);
    const auto manager = MatchMakingManager::Instance();
    // One entry is put in beforehand, so that an empty list afterwards proves the failure cleared
    // it and not that it had been empty all along.
    manager->opponents.resize(1);
    manager->GetNewOpponents();
    Settle();
    EXPECT_THAT(manager->opponents, IsEmpty()) << failure.body;
  }
  engine::settings::Set("server.game", std::string());
  EXPECT_EQ(NextOpponent().Team.value().size(), 7u);
  Settle();
  // The four requests are those of the loop, so the question above was answered with a full team
  // of seven and no fifth request.
  EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(GameServer, TheProfileIsUploadedAtMostEveryTwoHours) {
  ProfileManager::ChangeName("Zoë & co");
  ProfileManager::ChangeAvatar(3);
  // Both changes above travel in one upload, which has been sent once these 3.1 seconds have run.
  // Request 0 carries the new name and the new avatar together.
  engine::Scene::RunFor(3.1f);
  Settle();
  const auto sent = server.Requests().at(0);
  EXPECT_EQ(sent.method + sent.target, "POST/api/quillmar/user-info/save");
  // The pattern for the name allows no "&", so the one in "Zoë & co" has to be escaped in the
  // body. The decoded fields then have to give back the exact text.
  EXPECT_THAT(sent.body,
              testing::MatchesRegex("userId=me&name=[^&]+&avatarId=3&frameId=0&country=default&platform=ANDROID&"
                                    "tournamentScore=1000&teamPower=[0-9]+&teamInfo=[^&]+&campaignLevel=1&"
                                    "chapterIndex=0&chapterPoint=0&is_bot=Human"));
  EXPECT_EQ(sent.fields.at("name"), "Zoë & co");
  EXPECT_EQ(sent.fields.at("teamInfo"), prefs::GetString("u_units_data"));

  // The limit is exclusive: at 7200 seconds SaveProfile() still sends nothing, and one second more
  // brings the second request.
  for (const auto& [seconds, uploads] : {std::pair{7200, 1u}, {1, 2u}}) {  // the first upload failed, and still counts
    wall_clock::Advance(seconds);
    ProfileManager::SaveProfile();
    Settle();
    EXPECT_EQ(server.Requests().size(), uploads);
  }
}

TEST_F(GameServer, ResultsChangeTheRatingAndAreUploaded) {
  const auto pvp = PvpManager::Instance();
  // Plays one match from start to end. The opponent's power is set relative to the player's
  // current one, because the rating change depends on the gap, and the end is passed as a member
  // pointer so that wins and losses share the same steps.
  const auto play = [&](UserInfo opponent, int powerLead, void (PvpManager::*end)()) {
    opponent.teamPower = TeamManager::Instance()->TeamPower + powerLead;
    pvp->SetOpponent(opponent);
    pvp->StartGame();
    wall_clock::Advance(90.5);
    (pvp.get()->*end)();
    Settle();
    return server.Requests().back().body;
  };
  UserInfo ada;
  ada.userId = "ada";
  // The date is the end of the match in milliseconds: the test's clock at 1772614800 seconds plus
  // the 90.5 played.
  EXPECT_EQ(play(ada, 0, &PvpManager::OnWinGame),
            "attackerId=me&attackerDiffScore=20&defenderId=ada&defenderDiffScore=-10&winnerId=me&gameDuration=90.5&"
            "revengeMatchId=0&attackDate=1772614890500");
  EXPECT_THAT(play(MatchMakingManager::GenerateFakeOpponent(), 400, &PvpManager::OnLoseGame),
              testing::HasSubstr("attackerDiffScore=-1&defenderId=BOT&defenderDiffScore=0&winnerId=BOT"));
  EXPECT_EQ(server.Requests().back().target, "/api/quillmar/match/save");
  // The rating starts at 1000, gains 20 for beating an equal and loses 1 to a bot that is 400
  // stronger, which gives 1019 after two matches and one win.
  EXPECT_THAT((std::array{PvpManager::Elo(), PvpManager::PvPTotalMatches(), PvpManager::PvPTotalWinMatches()}),
              ElementsAre(1019, 2, 1));
}

TEST_F(Ranked, ALeaderboardAlwaysAnswersAndHoldsThePlayer) {
  constexpr auto kStar = LeaderboardManager::TypeOfLeaderboard::Star;
  // The cached order is wrong on purpose, and the player's cached chapter 9 is out of date. The
  // answer puts "b" first for its chapter 1 and the player last, by the current progress and not
  // by the cached entry.
  prefs::SetString("cached_star_leaderboard",
                   R"([{"userId":"a"},{"userId":"me","chapterIndex":9},{"userId":"b","chapterIndex":1}])");
  std::vector<std::string> ids;
  const auto note = [&](const auto& board) {
    for (const UserInfo& user : board) ids.push_back(user.userId);
  };
  const auto boards = LeaderboardManager::Instance();
  boards->GetLeaderboard(kStar, note);
  // The first answer comes a frame later, not inside the call. After SaveLeaderboard() the board
  // is at hand and note runs at once, with the player added to a list that lacked them.
  EXPECT_THAT(ids, IsEmpty());
  engine::Scene::RunFrame();
  EXPECT_THAT(std::exchange(ids, {}), ElementsAre("b", "a", "me"));

  boards->SaveLeaderboard(kStar, {UserInfo()});
  boards->GetLeaderboard(kStar, note);
  EXPECT_THAT(ids, ElementsAre("", "me"));
}

TEST_F(Ranked, TheHistoryKeepsTheTwentyNewestMatches) {
  const auto history = MatchHistoryManager::Instance();
  std::vector<std::size_t> sizes;
  const auto note = [&](const auto& matches) { sizes.push_back(matches.size()); };
  MatchHistoryManager::SetIsRequireNewData(true);
  history->GetMatches(note);
  Settle();

  MatchHistoryAPIResponse reply;
  // The dates run from oldest to newest with one stray millisecond each. Of the 25 matches, those
  // of seconds 6 to 25 stay, turned round so that the newest is at index 0, and its date is cut to
  // whole seconds.
  for (int second = 1; second <= 25; ++second) reply.matches.emplace_back().attackDate = second * 1000 + 1;
  history->GetMatches(note);
  MatchHistoryAPI::Instance().Process(wall_clock::UnixMilliseconds() + 1, reply);  // no server answers this request
  Start();
  MatchHistoryManager::Instance()->GetMatches(note);
  // One size per GetMatches(): nothing at first, twenty after the reply, and twenty again after
  // the restart, so the trimmed list was stored.
  EXPECT_THAT(sizes, ElementsAre(0, 20, 20));
  const MatchInfo& newest = MatchHistoryManager::Instance()->Matches.at(0);
  EXPECT_EQ(newest.attackDateTime, DateTime::FromUnixSeconds(25));
  EXPECT_TRUE(newest.enemyInfo);
}

TEST_F(Ranked, ChaptersFollowFromTheirIndex) {
  const auto shares = [](int index) {
    std::vector<int> points;
    for (const Section& section : ChapterManager::GetChapter(index).sections) points.push_back(section.requirePoint);
    return points;
  };
  // A negative index counts as chapter 0, whose sections of 30, 30 and 240 points appear here.
  EXPECT_THAT(shares(-3), ElementsAre(30, 30, 240));
  EXPECT_THAT(shares(4), ElementsAre(107, 53, 107, 433));
  EXPECT_THAT(shares(19), ElementsAre(200, 400, 200, 400, 200, 800));
  ASSERT_EQ(ChapterManager::TerritoryNames().size(), 21u);
  EXPECT_EQ(ChapterManager::GetChapterName(5), ChapterManager::TerritoryNames()[1] + " I");
  // Five chapters share a territory, so 5 opens the second one. Chapter 105 would fall into a
  // 22nd, so the last territory goes on counting instead: 105 - 100 + 1 gives VI.
  EXPECT_EQ(ChapterManager::GetChapterName(105), ChapterManager::TerritoryNames()[20] + " VI");

  EXPECT_EQ(ChapterManager::GetChapter(0, 45).GetRemainPoint(45), 15);
  EXPECT_EQ(ChapterManager::GetChapter(4, 60).GetCurrentSection(), 1);
  EXPECT_EQ(ChapterManager::GetChapter(4, -1).GetCurrentSection(), 3);
  EXPECT_EQ(ChapterManager::GetStars(0, 60), 6);
  EXPECT_EQ(ChapterManager::GetStars(10, 0), 120);
  // At the extremes of int the sum must neither overflow nor turn negative.
  EXPECT_GT(ChapterManager::GetStars(INT_MAX, INT_MIN), 0);
}

TEST_F(Ranked, AGeneratedOpponentsRatingStopsAtTheEndsOfTheRange) {
  for (const int elo : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    PvpManager::SetElo(elo);
    for (int draw = 0; draw < 50; ++draw) {
      // The score is widened to 64 bits so that the subtraction cannot overflow. A rating that
      // wrapped round would miss the bound of 100 by billions.
      const std::int64_t score = MatchMakingManager::GenerateFakeOpponent().tournamentScore;
      EXPECT_LE(std::abs(score - elo), 100) << elo;
    }
  }
}

TEST_F(Ranked, GeneratedNamesStayShort) {
  EXPECT_EQ(NameGenerator::UserNames().size(), 200u);
  int numbered = 0;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::string name = NameGenerator::GetRandomName();
    EXPECT_LE(name.size(), 12u);
    // In ASCII the digits sort below the letters, so this counts names that end in a number. About
    // 40 percent should, and for 2000 draws a margin of 100 is more than four standard deviations.
    numbered += name.back() <= '9';
  }
  EXPECT_NEAR(numbered, 800, 100);
}

TEST_F(Ranked, OnlyRealProfileChangesAreAnnounced) {
  int announced = 0;
  const engine::Tracked listener;
  ProfileEvents::OnChangeFrame.Subscribe(&listener, [&](engine::Sprite) { ++announced; });
  ProfileEvents::OnChangeName.Subscribe(&listener, [&](const std::string&) { ++announced; });
  // The ids -1 and TotalFrames() lie just outside the range at either end and are refused without
  // an event. With the repeated name also silent, one frame and one name remain.
  for (const int id : {-1, 2, ProfileData::TotalFrames()}) ProfileManager::ChangeFrame(id);
  for (const char* name : {"Ada", "Ada"}) ProfileManager::ChangeName(name);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(ProfileManager::FrameId(), 2);
}

TEST(CanvasPlacement, MeasuresFromTheCentre) {
  engine::Object& canvas = engine::Object::Create("Canvas");
  canvas.SetRect({.sizeDelta = {640, 360}});
  engine::Camera& camera = engine::Camera::Main();
  // The camera is moved away from the origin, so the corner of its view lands at half the canvas
  // size, 320 by 180, only if the point is measured from the camera.
  camera.object().SetPosition(engine::Vec2{7, 0});
  const engine::Vec2 corner = CanvasExtensions::WorldToCanvas(canvas, engine::Vec3(camera.View().max, 0));
  EXPECT_NEAR(corner.x, 320, 0.01);
  EXPECT_NEAR(corner.y, 180, 0.01);
}

}  // namespace
}  // namespace quillmar
