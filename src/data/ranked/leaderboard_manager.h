#pragma once

#include <functional>
#include <vector>

#include "data/profile/user_info.h"
#include "foundation/scene/singleton.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// The two boards of players, cached in the preferences and shown with the local player among them.
class LeaderboardManager : public sdk::Singleton<LeaderboardManager> {
 public:
  enum class TypeOfLeaderboard { Power, Star };
  using Board = std::vector<UserInfo>;

  static constexpr int LEADERBOARD_CACHED_MAX_HOURS = 12;

  /// Copies of the stored times.
  static inline engine::DateTime LastTimeCachedPowerLeaderboard;
  static inline engine::DateTime LastTimeCachedStarLeaderboard;

  Board PowerLeaderboard;
  Board StarLeaderboard;

  /// Answers at once from a fresh cache; otherwise in a later frame, so give the callback an owner.
  void GetLeaderboard(TypeOfLeaderboard type, std::function<void(const Board&)> onGetLeaderboardComplete);
  /// Empty, without the player, when nothing is cached.
  Board GetCachedLeaderboard(TypeOfLeaderboard type);
  void SaveLeaderboard(TypeOfLeaderboard type, Board leaderboard);
  /// Puts the player's profile into the board and returns it sorted, best first.
  Board GetLeaderboardWithCurrentUser(TypeOfLeaderboard type);

  void OnWake() override;

 private:
  Board& BoardOf(TypeOfLeaderboard type);
};

}  // namespace quillmar
