/*
 * Serves the power and star boards from a cache that is renewed through the server once it is more
 * than twelve hours old. A reply is saved with its time, then the local player is merged into the
 * copy in memory and a sorted copy is handed out. The boards belong to the instance, whereas the
 * two times are static and are refreshed from the store on waking and on saving.
 */
#include "data/ranked/leaderboard_manager.h"

#include <algorithm>

#include "data/profile/profile_manager.h"
#include "data/server/game_server.h"
#include "data/storage/stored.h"
#include "data/units/team_manager.h"
#include "platform/scene/scene.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<LeaderboardManager>();

using Type = LeaderboardManager::TypeOfLeaderboard;
using Board = LeaderboardManager::Board;

// BoardOf treats whatever is not Star as Power, so this check keeps an unknown value from changing
// the power board.
bool IsKnown(Type type) { return type == Type::Power || type == Type::Star; }

std::string BoardKey(Type type) { return type == Type::Star ? "cached_star_leaderboard" : "cached_power_leaderboard"; }
std::string TimeKey(Type type) { return "last_time_" + BoardKey(type); }

Board StoredBoard(Type type) { return stored::GetRecord<Board>(BoardKey(type)).value_or(Board()); }

void ReloadTimes() {
  LeaderboardManager::LastTimeCachedPowerLeaderboard = stored::GetTime(TimeKey(Type::Power));
  LeaderboardManager::LastTimeCachedStarLeaderboard = stored::GetTime(TimeKey(Type::Star));
}

const bool kDeclared = [] {
  for (const Type type : {Type::Power, Type::Star}) {
    stored::DeclareRecord<Board>(BoardKey(type));
    stored::DeclareTime(TimeKey(type));
  }
  return true;
}();
// The times are static and outlive the instance, so they are reset when the scene is cleared.
const bool kCleared = engine::Scene::WhenCleared([] {
  LeaderboardManager::LastTimeCachedPowerLeaderboard = LeaderboardManager::LastTimeCachedStarLeaderboard =
      engine::DateTime();
});
}  // namespace

void LeaderboardManager::OnWake() {
  Singleton::OnWake();
  ReloadTimes();
}

void LeaderboardManager::GetLeaderboard(Type type, std::function<void(const Board&)> onGetLeaderboardComplete) {
  // Drops what was merged in memory earlier and starts from the stored board.
  BoardOf(type) = StoredBoard(type);
  const engine::TimeSpan age = engine::wall_clock::UtcNow() - stored::GetTime(TimeKey(type));
  // An age of exactly 12 hours still counts as fresh.
  if (age.TotalHours() <= LEADERBOARD_CACHED_MAX_HOURS) return onGetLeaderboardComplete(GetCachedLeaderboard(type));

  const auto onReply = [this, type, deliver = std::move(onGetLeaderboardComplete)](const LeaderboardAPIData* reply) {
    if (reply) SaveLeaderboard(type, reply->users);
    // Without a reply the old cache is shown, and its time stays unchanged, so the next call asks
    // again.
    deliver(reply ? GetLeaderboardWithCurrentUser(type) : GetCachedLeaderboard(type));
  };
  Myapi::LeaderboardAPI::Instance().GetLeaderboard(static_cast<int>(type), engine::Owned(this, onReply));
}

Board LeaderboardManager::GetCachedLeaderboard(Type type) {
  Board& board = BoardOf(type);
  if (board.empty()) board = StoredBoard(type);
  return board.empty() ? Board() : GetLeaderboardWithCurrentUser(type);
}

void LeaderboardManager::SaveLeaderboard(Type type, Board leaderboard) {
  if (!IsKnown(type)) return;
  stored::SetTime(TimeKey(type), engine::wall_clock::UtcNow());
  ReloadTimes();
  stored::SetRecord(BoardKey(type), leaderboard);
  BoardOf(type) = std::move(leaderboard);
}

// Updates the player's entry in the board, found by `userId`, or appends one, so repeated calls
// add no duplicates. The board keeps its own order; only the returned copy is sorted.
Board LeaderboardManager::GetLeaderboardWithCurrentUser(Type type) {
  if (!IsKnown(type)) return {};
  Board& board = BoardOf(type);
  UserInfo player = ProfileManager::UserProfile();
  player.teamPower = TeamManager::Instance()->GetUserTeamPower();
  const auto entry = std::ranges::find(board, player.userId, &UserInfo::userId);
  (entry == board.end() ? board.emplace_back() : *entry) = player;

  Board sorted = board;
  const auto value = [type](const UserInfo& user) { return type == Type::Star ? user.Star() : user.teamPower; };
  // Equal values keep the order they have in the board.
  std::ranges::stable_sort(sorted, std::greater(), value);
  return sorted;
}

Board& LeaderboardManager::BoardOf(Type type) { return type == Type::Star ? StarLeaderboard : PowerLeaderboard; }

}  // namespace quillmar
