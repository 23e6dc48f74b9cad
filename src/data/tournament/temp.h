/*
 * Offers the season's standing as static getters and setters over stored entries. The class has no
 * data members, so every caller sees a change as soon as it is set.
 */
#pragma once

#include <optional>

#include "data/profile/user_info.h"
#include "data/tournament/tournament_tables.h"
#include "platform/scene/component.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// The player's stored standing in the weekly season.
class Temp : public engine::Component {
 public:
  enum class TournamentGameStatus { OnWaiting, InProgress };

  // Also the last bonus threshold and the upper bound of the streak's declared form, so a change
  // here moves all of them.
  static constexpr int MAX_STREAK = 15;

  // Does not look at the stored score: without an argument it gives the tier of a score of 0.
  static TournamentRankingData::TournamentRankingTier GetTier(int score = 0);
  static int BonusPointFromStreak();

  static int RankChange();
  static void SetRankChange(int value);
  static engine::DateTime lastTimeCachedScore();
  static void SetLastTimeCachedScore(engine::DateTime value);
  static int LastTournamentScore();
  static void SetLastTournamentScore(int value);
  static int TournamentBeforeUpdateScore();
  static void SetTournamentBeforeUpdateScore(int value);
  static int Streak();
  /// Stores at most MAX_STREAK.
  static void SetStreak(int value);
  static std::optional<UserInfo> cachedOpponentRanking();
  static void SetCachedOpponentRanking(const std::optional<UserInfo>& opponent);
  static int RevengeMatchId();
  static void SetRevengeMatchId(int value);
  static TournamentGameStatus GameStatus();
  static void SetGameStatus(TournamentGameStatus value);
};

}  // namespace quillmar
