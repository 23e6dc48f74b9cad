#pragma once

#include <optional>

#include "data/profile/user_info.h"
#include "foundation/scene/singleton.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// Holds the opponent of a ranked battle, settles the rating when it ends, and uploads the result.
class PvpManager : public sdk::Singleton<PvpManager> {
 public:
  /// The winner's gain, and the most that a loser can lose.
  static constexpr int K = 20;

  /// Of the current or last ranked battle.
  std::optional<UserInfo> Opponent;
  /// UTC.
  engine::DateTime currentGameStartTime;

  void SetOpponent(UserInfo info) { Opponent = std::move(info); }
  void StartGame();
  void OnWinGame();
  void OnLoseGame();
  void SaveMatch(int userDiffScore, int opponentDiffScore) const;
  /// The rating change of a player of that power. The stronger the winner, the less the loser loses.
  static int GetDiffScore(float power, float otherPower, bool isWin);

  static int Elo();
  static void SetElo(int value);
  static int PvPTotalMatches();
  static void SetPvPTotalMatches(int value);
  static int PvPTotalWinMatches();
  static void SetPvPTotalWinMatches(int value);

 private:
  void Settle(bool isWin);
};

}  // namespace quillmar
