#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/profile/user_info.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// One ranked match of the player's history.
struct MatchInfo {
  std::string matchId;
  std::optional<UserInfo> enemyInfo;
  bool isWin = false;
  int diffScore = 0;
  bool canRevenge = false;
  std::int64_t gameDuration = 0;
  /// Milliseconds since 1970, and the same as a UTC date.
  std::int64_t attackDate = 0;
  engine::DateTime attackDateTime;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
