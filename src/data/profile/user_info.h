#pragma once

#include <optional>
#include <string>

#include "data/units/user_unit_data.h"

namespace quillmar {

/// A player, the local one or an opponent, as the game server and the caches know them.
struct UserInfo {
  enum class InfoType { Human, Bot };

  std::string userId;
  std::string name;
  int avatarId = 0;
  int frameId = 0;
  std::string country;
  std::string platform;
  /// The ranked rating.
  int tournamentScore = 0;
  int teamPower = 0;
  /// The roster as JSON text.
  std::string teamInfo;
  /// The roster as records; matchmaking fills it in for opponents.
  std::optional<Roster> Team;
  int campaignLevel = 0;
  int chapterIndex = 0;
  int chapterPoint = 0;
  InfoType is_bot = InfoType::Human;

  int Star() const;
  /// The same for everyone; `teamPower` tells players apart.
  int Power() const;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
