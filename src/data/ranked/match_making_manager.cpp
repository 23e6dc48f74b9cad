/*
 * Keeps a stored list of opponents with a stored cursor and hands out the entry at the cursor, or
 * a generated bot when the list has none to give. A server reply replaces the list and resets the
 * cursor together, since the cursor is an index into that list. Handing out an entry leaves the
 * cursor on it; PvpManager::StartGame moves it on, so asking twice without a battle offers the
 * same entry.
 */
#include "data/ranked/match_making_manager.h"

#include <algorithm>

#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/chapter_manager.h"
#include "data/ranked/name_generator.h"
#include "data/ranked/pvp_manager.h"
#include "data/server/game_server.h"
#include "data/storage/stored.h"
#include "data/units/team_manager.h"
#include "platform/core/random.h"
#include "platform/core/saturating.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<MatchMakingManager>();

constexpr std::string_view kOpponentsKey = "cached_opponents";
constexpr std::string_view kCursorKey = "cached_opponent_index";

/// How far an opponent may be from the player, either way.
constexpr int kPowerWindow = 2000;
constexpr int kBotChapterSpread = 5;
constexpr int kBotRatingSpread = 50;

UserInfo WithRoster(UserInfo user) {
  user.Team = TeamManager::Instance()->GetTeam(user.teamInfo);
  // The power is counted from the roster built just before, so the teamPower that came with the
  // entry is overwritten.
  user.teamPower = TeamManager::GetTeamPower(*user.Team);
  return user;
}

const bool kDeclared = stored::DeclareRecord<std::vector<UserInfo>>(std::string(kOpponentsKey)) &&
                       engine::prefs::Declare(std::string(kCursorKey), engine::prefs::WholeNumber());
}  // namespace

void MatchMakingManager::OnWake() {
  Singleton::OnWake();
  opponents = stored::GetRecord<std::vector<UserInfo>>(kOpponentsKey).value_or(std::vector<UserInfo>());
}

void MatchMakingManager::CheckAndGetOpponent(const std::function<void(const UserInfo&)>& callback) {
  if (OpponentIndex() < std::ssize(opponents)) return callback(GetOpponent());
  // The reply comes in a later frame, so the next line still works on the old list: a used-up list
  // offers one of its entries again, an empty one a bot.
  GetNewOpponents();
  callback(opponents.empty() ? GenerateFakeOpponent() : GetRandomOpponent());
}

UserInfo MatchMakingManager::GetOpponent() {
  // Passing over an own entry stores the new cursor too. With the player's entry at 3 and the
  // cursor there, 4 is stored and entry 4 is considered next; if 3 was the last, the loop ends and
  // a bot is returned.
  for (int cursor = OpponentIndex(); cursor < std::ssize(opponents); SetOpponentIndex(++cursor))
    if (opponents[cursor].userId != ProfileManager::Id()) return FillOpponentInfo(opponents[cursor]);
  return GenerateFakeOpponent();
}

UserInfo MatchMakingManager::GetRandomOpponent() {
  // The list must not be empty here; CheckAndGetOpponent makes sure of that before it calls.
  UserInfo opponent = FillOpponentInfo(engine::Random::Pick(opponents));
  opponent.name = NameGenerator::GetRandomName();
  return opponent;
}

void MatchMakingManager::GetNewOpponents() {
  const int power = TeamManager::Instance()->TeamPower;
  const auto onReply = [this](const GetOpponentsAPIResponse* reply) {
    ReplaceOpponents(reply ? reply->data : std::vector<UserInfo>());
  };
  Myapi::GetOpponentsByPowerAPI::Instance().GetNewOpponents(power - kPowerWindow, power + kPowerWindow,
                                                            engine::Owned(this, onReply));
}

void MatchMakingManager::ReplaceOpponents(std::vector<UserInfo> received) {
  opponents = std::move(received);
  stored::SetRecord(kOpponentsKey, opponents);
  SetOpponentIndex(0);
}

UserInfo MatchMakingManager::GenerateFakeOpponent() {
  // Stored numbers may hold any int, so the spreads stop at the ends of the range.
  const int chapter = engine::SaturatedSum(ProfileManager::ChapterIndex(),
                                           engine::Random::Range(-kBotChapterSpread, kBotChapterSpread));
  UserInfo bot;
  bot.userId = BOT_ID;
  bot.name = NameGenerator::GetRandomName();
  bot.frameId = ProfileData::GetRandomFrameId();
  bot.avatarId = ProfileData::GetRandomAvatarId();
  bot.tournamentScore =
      engine::SaturatedSum(PvpManager::Elo(), engine::Random::Range(-kBotRatingSpread, kBotRatingSpread));
  // From chapter index 2 a draw of -5 gives -3, which is raised to 0. The next line needs the
  // index already settled.
  bot.chapterIndex = std::max(chapter, 0);
  bot.chapterPoint = ChapterManager::GetRandomPointOfChapter(bot.chapterIndex);
  bot.is_bot = UserInfo::InfoType::Bot;
  return WithRoster(std::move(bot));
}

UserInfo MatchMakingManager::FillOpponentInfo(UserInfo userInfo) {
  // An entry marked BOT_ID is a mere placeholder: its other fields are dropped for a bot generated
  // anew at each call.
  return userInfo.userId == BOT_ID ? GenerateFakeOpponent() : WithRoster(std::move(userInfo));
}

// A negative stored cursor counts as 0, so it cannot index before the start of the list.
int MatchMakingManager::OpponentIndex() { return std::max(engine::prefs::GetInt(kCursorKey), 0); }
void MatchMakingManager::SetOpponentIndex(int value) { engine::prefs::SetInt(kCursorKey, value); }

}  // namespace quillmar
