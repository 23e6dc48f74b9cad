/*
 * Keeps the latest matches in memory and in the preferences, and asks the server for newer ones
 * while a stored flag says they are out of date. Merge joins a reply to the list, saves it and
 * clears the flag.
 */
#include "data/ranked/match_history_manager.h"

#include <algorithm>

#include "data/profile/profile_data.h"
#include "data/ranked/name_generator.h"
#include "data/server/game_server.h"
#include "data/storage/stored.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<MatchHistoryManager>();

using History = std::vector<MatchInfo>;

constexpr std::string_view kHistoryKey = "cached_match_history";
constexpr std::string_view kOutOfDateKey = "is_match_history_out_of_date";
constexpr std::size_t kMatchesKept = 20;

const bool kDeclared = stored::DeclareRecord<History>(std::string(kHistoryKey)) &&
                       engine::prefs::Declare(std::string(kOutOfDateKey), engine::prefs::Flag());
}  // namespace

void MatchHistoryManager::GetMatches(std::function<void(const History&)> cb) {
  if (Matches.empty()) Matches = stored::GetRecord<History>(kHistoryKey).value_or(History());
  if (!stored::GetFlag(kOutOfDateKey)) return cb(Matches);

  const auto onReply = [this, deliver = std::move(cb)](const MatchHistoryAPIResponse* reply) {
    // Neither the matches nor the flag change, so the next call tries again.
    if (!reply) return deliver({});
    Merge(reply->matches);
    deliver(Matches);
  };
  MatchHistoryAPI::Instance().GetMatchHistory(GetLastMatchTime(), engine::Owned(this, onReply));
}

void MatchHistoryManager::Merge(const History& received) {
  Matches.insert(Matches.end(), received.begin(), received.end());
  // Newest first is required twice: the cut below drops the oldest, and GetLastMatchTime reads the
  // front.
  std::ranges::stable_sort(Matches, std::greater(), &MatchInfo::attackDate);
  if (Matches.size() > kMatchesKept) Matches.resize(kMatchesKept);
  for (MatchInfo& match : Matches) {
    // Filled in before saving, so a made-up enemy stays the same when the history is loaded again.
    if (!match.enemyInfo) match.enemyInfo = GenerateFakeEnemyInfo();
    // `attackDate` counts in TimeSpan units, and the division turns it into whole seconds.
    match.attackDateTime = engine::DateTime::FromUnixSeconds(match.attackDate / engine::TimeSpan::kSecond);
  }
  SaveMatches();
  SetIsRequireNewData(false);
}

// With no matches, 0 is sent as the starting time of the request.
std::int64_t MatchHistoryManager::GetLastMatchTime() const { return Matches.empty() ? 0 : Matches.front().attackDate; }

void MatchHistoryManager::SetIsRequireNewData(bool value) { stored::SetFlag(kOutOfDateKey, value); }

void MatchHistoryManager::SaveMatches() const { stored::SetRecord(kHistoryKey, Matches); }

UserInfo MatchHistoryManager::GenerateFakeEnemyInfo() {
  UserInfo enemy;
  enemy.name = NameGenerator::GetRandomName();
  enemy.avatarId = ProfileData::GetRandomAvatarId();
  enemy.frameId = ProfileData::GetRandomFrameId();
  return enemy;
}

}  // namespace quillmar
