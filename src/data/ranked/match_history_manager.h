#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "data/ranked/match_info.h"
#include "foundation/scene/singleton.h"

namespace quillmar {

/// The player's last ranked matches. Only the game server adds to them.
class MatchHistoryManager : public sdk::Singleton<MatchHistoryManager> {
 public:
  /// Newest first.
  std::vector<MatchInfo> Matches;

  /// Answers at once, unless the history is marked out of date; then a failed request gives an empty list.
  void GetMatches(std::function<void(const std::vector<MatchInfo>&)> cb);
  std::int64_t GetLastMatchTime() const;
  static void SetIsRequireNewData(bool value);
  void SaveMatches() const;
  static UserInfo GenerateFakeEnemyInfo();

 private:
  void Merge(const std::vector<MatchInfo>& received);
};

}  // namespace quillmar
