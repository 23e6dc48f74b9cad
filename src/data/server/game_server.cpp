/*
 * Sends the game's web requests, most of them along one path: Enlist queues the callback and
 * yields an id, Address builds the URL from the server setting, and the request goes out under
 * that id. With no server set the address is empty and the request fails by the usual route, so
 * callers need no separate case. The leaderboard calls send nothing and answer themselves a frame
 * later, and the time request goes to a different service.
 */
#include "data/server/game_server.h"

#include "foundation/seam.h"
#include "foundation/util/log_helper.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"

namespace {

const engine::Setting<std::string> kGameServer{"server.game",
                                               "The game server's address. Empty: ranked opponents are generated."};

// Appended to the time service's address rather than the game server's, so the time can be asked
// for with no game server set.
constexpr const char* kTimeQuery = "/api/Time/current/zone?timeZone=Etc/UCT";

// Time-outs, in seconds.
constexpr int kOpponentsTimeout = 5;
constexpr int kProfileTimeout = 30;
constexpr int kMatchTimeout = 10;
constexpr int kHistoryTimeout = 3;
constexpr int kTimeTimeout = 5;

/// Empty, which no request survives, while there is no server.
std::string Address(std::string_view path) {
  // The path must begin with a slash, as none is added: "/match/save" becomes the server's address
  // followed by "/api/quillmar/match/save".
  return kGameServer.Get().empty() ? std::string() : fmt::format("{}/api/quillmar{}", kGameServer.Get(), path);
}

/// Keeps the callback and gives the id to send the request under.
template <class Api>
std::int64_t Enlist(Api& api, typename Api::Callback callback) {
  return api.addQueueCallback(sdk::Seam::Get().currentTimeMilisReal(), std::move(callback));
}

}  // namespace

namespace quillmar {

bool HasGameServer() { return !kGameServer.Get().empty(); }

void GetOpponentsAPIResponse::Describe(engine::Fields& fields) { fields("data", data); }
void LeaderboardAPIData::Describe(engine::Fields& fields) { fields("users", users); }
void MatchHistoryAPIResponse::Describe(engine::Fields& fields) { fields("matches", matches); }
void SyncTimeAPIResponse::Describe(engine::Fields& fields) { fields("dateTime", dateTime); }

void SaveMatchAPIRequest::Describe(engine::Fields& fields) {
  fields("attackerId", attackerId)("attackerDiffScore", attackerDiffScore);
  fields("defenderId", defenderId)("defenderDiffScore", defenderDiffScore)("winnerId", winnerId);
  fields("gameDuration", gameDuration)("revengeMatchId", revengeMatchId)("attackDate", attackDate);
}

void SaveMatchAPI::SaveMatch(const SaveMatchAPIRequest& request, Callback callback) {
  PostRequest(Enlist(*this, std::move(callback)), Address("/match/save"), GetForm(request), Myapi::ApiManager::Form(),
              kMatchTimeout);
}

Myapi::ApiManager::Form SaveMatchAPI::GetForm(const SaveMatchAPIRequest& request) {
  // The form is text throughout, so each number is converted. A field added to the request has to
  // be added here as well as in Describe, since neither is derived from the other.
  return {{"attackerId", request.attackerId},
          {"attackerDiffScore", std::to_string(request.attackerDiffScore)},
          {"defenderId", request.defenderId},
          {"defenderDiffScore", std::to_string(request.defenderDiffScore)},
          {"winnerId", request.winnerId},
          {"gameDuration", engine::FloatText(request.gameDuration)},
          {"revengeMatchId", std::to_string(request.revengeMatchId)},
          {"attackDate", std::to_string(request.attackDate)}};
}

void MatchHistoryAPI::GetMatchHistory(std::int64_t /*fromDate*/, Callback callback) {
  // The empty address makes this fail by the usual route, so the callback is still answered. The
  // date is ignored.
  PostRequest(Enlist(*this, std::move(callback)), std::string(), kHistoryTimeout);
}

}  // namespace quillmar

namespace Myapi {

void GetOpponentsByPowerAPI::GetNewOpponents(int min, int max, Callback callback) {
  // A team power of 5000, with matchmaking's window of 2000 either way, asks for minPower=3000 and
  // maxPower=7000.
  const std::string path = fmt::format("/user-info/list-opponent?minPower={}&maxPower={}", min, max);
  GetRequest(Enlist(*this, std::move(callback)), Address(path), kOpponentsTimeout);
}

void GetOpponentsByEloAPI::GetNewOpponents(int min, int max, Callback callback) {
  // The address is the same as for the search by power; only the names in the query tell which
  // range is meant.
  const std::string path =
      fmt::format("/user-info/list-opponent?minTournamentScore={}&maxTournamentScore={}", min, max);
  GetRequest(Enlist(*this, std::move(callback)), Address(path), kOpponentsTimeout);
}

void SaveUserInfo::SaveInfo(const quillmar::UserInfo& userInfo, Callback callback) {
  PostRequest(Enlist(*this, std::move(callback)), Address("/user-info/save"), GetForm(userInfo), ApiManager::Form(),
              kProfileTimeout);
}

ApiManager::Form SaveUserInfo::GetForm(const quillmar::UserInfo& userInfo) {
  // The roster travels as its teamInfo text, from which matchmaking builds an opponent's Team; the
  // built Team itself is not sent. The bot mark goes as the enumerator's name, not its number.
  return {{"userId", userInfo.userId},
          {"name", userInfo.name},
          {"avatarId", std::to_string(userInfo.avatarId)},
          {"frameId", std::to_string(userInfo.frameId)},
          {"country", userInfo.country},
          {"platform", userInfo.platform},
          {"tournamentScore", std::to_string(userInfo.tournamentScore)},
          {"teamPower", std::to_string(userInfo.teamPower)},
          {"teamInfo", userInfo.teamInfo},
          {"campaignLevel", std::to_string(userInfo.campaignLevel)},
          {"chapterIndex", std::to_string(userInfo.chapterIndex)},
          {"chapterPoint", std::to_string(userInfo.chapterPoint)},
          {"is_bot", std::string(engine::EnumName(userInfo.is_bot))}};
}

void LeaderboardAPI::GetLeaderboard(int /*typeOfLeaderboard*/, Callback callback) { Decline(std::move(callback)); }

void LeaderboardAPI::GetTop3LastSeason(Callback callback) { Decline(std::move(callback)); }

void LeaderboardAPI::Decline(Callback callback) {
  // Without a callback nothing is queued or started. Enlist runs before the routine begins, so the
  // callback is already held when the answer comes.
  if (callback) ApiManager::Instance()->StartRoutine(AnswerNextFrame(Enlist(*this, std::move(callback))));
}

engine::Routine LeaderboardAPI::AnswerNextFrame(std::int64_t idRequest) {
  // Waiting a frame keeps the rule that no callback runs inside the call that asked for it.
  co_await engine::NextFrame();
  Answer(idRequest, nullptr);
}

void SyncTime::GetTime(Callback callback) {
  GetRequest(Enlist(*this, std::move(callback)), engine::web::TimeServiceAddress() + kTimeQuery, kTimeTimeout);
}

void SyncTime::OnError(std::int64_t idRequest, const std::string& error) {
  sdk::LogHelper::LogMessage("API SyncTime error", engine::kRed);
  // The log line is only an addition; the base's handling must still run for a failure here to end
  // as it does for the other requests.
  SingleTonApi::OnError(idRequest, error);
}

}  // namespace Myapi
