#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/profile/user_info.h"
#include "data/ranked/match_info.h"
#include "foundation/web/base_api.h"

// The requests to the game server and the time service. Each calls back once, in a later frame, with the reply or with
// none. While the setting "server.game" is empty, every request to the game server fails.

namespace quillmar {

/// Whether the setting "server.game" names a server.
bool HasGameServer();

struct GetOpponentsAPIResponse {
  std::vector<UserInfo> data;

  void Describe(engine::Fields& fields);
};

/// The result of a ranked battle: the upload, and its reply.
struct SaveMatchAPIRequest {
  std::string attackerId;
  int attackerDiffScore = 0;
  std::string defenderId;
  int defenderDiffScore = 0;
  std::string winnerId;
  /// Seconds.
  float gameDuration = 0;
  int revengeMatchId = 0;
  /// Milliseconds since 1970.
  std::int64_t attackDate = 0;

  void Describe(engine::Fields& fields);
};

struct LeaderboardAPIData {
  std::vector<UserInfo> users;

  void Describe(engine::Fields& fields);
};

struct MatchHistoryAPIResponse {
  std::vector<MatchInfo> matches;

  void Describe(engine::Fields& fields);
};

struct SyncTimeAPIResponse {
  std::string dateTime;

  void Describe(engine::Fields& fields);
};

/// Uploads the result of a ranked battle.
class SaveMatchAPI : public Myapi::SingleTonApi<SaveMatchAPI, SaveMatchAPIRequest> {
 public:
  void SaveMatch(const SaveMatchAPIRequest& request, Callback callback = {});
  static Myapi::ApiManager::Form GetForm(const SaveMatchAPIRequest& request);
};

/// Asks for the player's matches. The server has no address for this yet, so it always fails.
class MatchHistoryAPI : public Myapi::SingleTonApi<MatchHistoryAPI, MatchHistoryAPIResponse> {
 public:
  void GetMatchHistory(std::int64_t fromDate, Callback callback);
};

}  // namespace quillmar

namespace Myapi {

/// A reply that carries only an outcome.
struct ApiResultOb {
  std::string message;
  int status = 0;

  void Describe(engine::Fields& fields) { fields("message", message)("status", status); }
};

/// Asks for opponents whose team power lies in a range.
class GetOpponentsByPowerAPI : public SingleTonApi<GetOpponentsByPowerAPI, quillmar::GetOpponentsAPIResponse> {
 public:
  void GetNewOpponents(int min, int max, Callback callback);
};

/// Asks for opponents whose rating lies in a range.
class GetOpponentsByEloAPI : public SingleTonApi<GetOpponentsByEloAPI, quillmar::GetOpponentsAPIResponse> {
 public:
  void GetNewOpponents(int min, int max, Callback callback);
};

/// Uploads the player's profile.
class SaveUserInfo : public SingleTonApi<SaveUserInfo, quillmar::UserInfo> {
 public:
  void SaveInfo(const quillmar::UserInfo& userInfo, Callback callback);
  static ApiManager::Form GetForm(const quillmar::UserInfo& userInfo);
};

/// The server has no leaderboards yet: these send nothing, and answer none in the next frame.
class LeaderboardAPI : public SingleTonApi<LeaderboardAPI, quillmar::LeaderboardAPIData> {
 public:
  void GetLeaderboard(int typeOfLeaderboard, Callback callback);
  void GetTop3LastSeason(Callback callback);

 private:
  void Decline(Callback callback);
  engine::Routine AnswerNextFrame(std::int64_t idRequest);
};

/// Asks the time service for the current UTC time.
class SyncTime : public SingleTonApi<SyncTime, quillmar::SyncTimeAPIResponse> {
 public:
  void GetTime(Callback callback);
  void OnError(std::int64_t idRequest, const std::string& error) override;
};

}  // namespace Myapi
