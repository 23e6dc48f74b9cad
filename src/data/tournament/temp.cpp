/*
 * Keeps the player's season standing in the preferences, one entry for each value and no copy in
 * memory: a getter reads its entry anew and a setter writes it at once. The form of each entry is
 * declared during static initialisation, so damaged text can be told from good text before a
 * getter meets it.
 */
#include "data/tournament/temp.h"

#include <algorithm>

#include "data/storage/stored.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Temp>();

// Both score getters give this while their entry is absent; reading does not store it.
constexpr int kStartingScore = 1000;
/// Each of these streaks is worth one more bonus point.
constexpr std::array kBonusStreaks{5, 11, Temp::MAX_STREAK};

constexpr std::string_view kRankChangeKey = "tournament_rank_change";
constexpr std::string_view kLastTimeCachedScoreKey = "tournament_score_last_time_cached";
constexpr std::string_view kLastTournamentScoreKey = "last_tournament_score";
constexpr std::string_view kTournamentBeforeUpdateScoreKey = "tournament_before_update_score";
constexpr std::string_view kRevengeMatchIdKey = "tournament_revenge_match_id";
constexpr std::string_view kStreakKey = "tournament_streak";
constexpr std::string_view kOpponentKey = "tournament_opponent";
constexpr std::string_view kStatusKey = "tournament_game_status";

// The calls are chained with &&, so each declaration runs only when the ones before it returned
// true.
const bool kFormsDeclared =
    engine::prefs::DeclareEach({kRankChangeKey, kRevengeMatchIdKey}, engine::prefs::WholeNumber()) &&
    engine::prefs::DeclareEach({kLastTournamentScoreKey, kTournamentBeforeUpdateScoreKey}, engine::prefs::Count()) &&
    engine::prefs::Declare(std::string(kStreakKey), engine::prefs::WholeNumberIn(0, Temp::MAX_STREAK)) &&
    engine::prefs::Declare(std::string(kStatusKey), engine::prefs::Text([](std::string_view name) {
                             // Renaming a status would turn the entries stored under its old name
                             // into damage.
                             return engine::ParseEnum<Temp::TournamentGameStatus>(name).has_value();
                           }));
// UserInfo is declared without std::optional, so a stored `null` does not read. Having no opponent
// must therefore be a deleted entry.
const bool kDeclared = stored::DeclareTime(std::string(kLastTimeCachedScoreKey)) &&
                       stored::DeclareRecord<UserInfo>(std::string(kOpponentKey));
}  // namespace

TournamentRankingData::TournamentRankingTier Temp::GetTier(int score) { return TournamentRankingData::GetTier(score); }

// Counts the thresholds reached: a streak of 4 gives 0, 5 gives 1, 11 gives 2 and 15 gives 3.
int Temp::BonusPointFromStreak() {
  return static_cast<int>(std::ranges::count_if(kBonusStreaks, [](int needed) { return Streak() >= needed; }));
}

int Temp::RankChange() { return engine::prefs::GetInt(kRankChangeKey); }
void Temp::SetRankChange(int value) { engine::prefs::SetInt(kRankChangeKey, value); }

engine::DateTime Temp::lastTimeCachedScore() { return stored::GetTime(kLastTimeCachedScoreKey); }
void Temp::SetLastTimeCachedScore(engine::DateTime value) { stored::SetTime(kLastTimeCachedScoreKey, value); }

int Temp::LastTournamentScore() { return engine::prefs::GetInt(kLastTournamentScoreKey, kStartingScore); }
void Temp::SetLastTournamentScore(int value) { engine::prefs::SetInt(kLastTournamentScoreKey, value); }

int Temp::TournamentBeforeUpdateScore() {
  return engine::prefs::GetInt(kTournamentBeforeUpdateScoreKey, kStartingScore);
}
void Temp::SetTournamentBeforeUpdateScore(int value) { engine::prefs::SetInt(kTournamentBeforeUpdateScoreKey, value); }

int Temp::RevengeMatchId() { return engine::prefs::GetInt(kRevengeMatchIdKey); }
void Temp::SetRevengeMatchId(int value) { engine::prefs::SetInt(kRevengeMatchIdKey, value); }

int Temp::Streak() { return engine::prefs::GetInt(kStreakKey); }
// The cap matches the upper bound declared for the entry; a streak of 16 is stored as 15.
void Temp::SetStreak(int value) { engine::prefs::SetInt(kStreakKey, std::min(value, MAX_STREAK)); }

// Fields missing from the stored text keep the values of a default UserInfo.
std::optional<UserInfo> Temp::cachedOpponentRanking() { return stored::GetRecord<UserInfo>(kOpponentKey); }
void Temp::SetCachedOpponentRanking(const std::optional<UserInfo>& opponent) {
  if (!opponent) return engine::prefs::DeleteKey(kOpponentKey);  // no opponent is no entry
  stored::SetRecord(kOpponentKey, *opponent);
}

// Text that names no status counts as OnWaiting.
Temp::TournamentGameStatus Temp::GameStatus() {
  const std::string name = engine::prefs::GetString(kStatusKey);
  return engine::ParseEnum<TournamentGameStatus>(name).value_or(TournamentGameStatus::OnWaiting);
}
// Stored by name, so reordering the enum leaves saved entries with their meaning.
void Temp::SetGameStatus(TournamentGameStatus value) { engine::prefs::SetString(kStatusKey, engine::EnumName(value)); }

}  // namespace quillmar
