#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/profile/user_info.h"
#include "foundation/scene/singleton.h"

namespace quillmar {

/// Supplies the next ranked opponent: from the list the game server last sent, or else a generated one.
class MatchMakingManager : public sdk::Singleton<MatchMakingManager> {
 public:
  static constexpr std::string_view BOT_ID = "BOT";

  std::vector<UserInfo> opponents;

  /// Always calls back before it returns. An empty or used-up list is refreshed in the background.
  void CheckAndGetOpponent(const std::function<void(const UserInfo&)>& callback);
  /// The entry at the cursor, passing over the player's own.
  UserInfo GetOpponent();
  /// Any entry, under a new name.
  UserInfo GetRandomOpponent();
  /// Asks the server for players of similar power. The reply, or nothing on failure, replaces the list.
  void GetNewOpponents();
  static UserInfo GenerateFakeOpponent();
  /// Builds the roster from its text and counts its power here, whatever the server claims.
  static UserInfo FillOpponentInfo(UserInfo userInfo);

  /// The next entry to offer; it moves on when a battle starts.
  static int OpponentIndex();
  static void SetOpponentIndex(int value);

  void OnWake() override;

 private:
  void ReplaceOpponents(std::vector<UserInfo> received);
};

}  // namespace quillmar
