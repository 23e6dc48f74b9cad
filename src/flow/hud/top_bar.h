#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

class Health;
class ProgressTimmer;
class Team;

/// The HUD's counters, clock and pause button. Against a persona it shows both sides (the online layout), otherwise the
/// player's alone (the offline one).
class TopBar : public engine::Component {
 public:
  /// Once a battle, when the level and both sides exist.
  void InitTopBar();
  void UpdateTopBar();
  void VisibeBtnPause(bool isVisible);
  /// Puts both layouts' clocks back to zero.
  void ResetClocks();
  static void OnPauseClick();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnPhysicsStep() override;

  engine::Ref<ProgressTimmer> onlineTimer, offlineTimer;
  engine::Ref<engine::Button> pauseButton;

 private:
  /// What a side's counters last showed; none at first.
  struct Counts {
    std::optional<int> gold;
    int population = 0, limit = 0;
    bool operator==(const Counts&) const = default;
  };

  void IntroduceBothSides();
  void ShowCounters(const Team& team, engine::Text* gold, engine::Text* population, Counts& shown);
  /// The name and portrait of the other side: the persona in the tournament, the matched player in ranked.
  static std::pair<std::string, engine::Sprite> Opponent();

  engine::Ref<engine::Image> playerAvt, opponentAvt, opponentHealthImg;
  engine::Ref<engine::Text> playerName, playerGold, playerPopulation;
  engine::Ref<engine::Text> opponentName, opponentGold, opponentPopulation;
  engine::Ref<Health> playerHealth, opponentHealth;
  engine::Ref<engine::Text> offlineGold, offlinePopulation, nightTxt;
  engine::Ref<engine::Object> onlineInfor, offlineInfor;
  engine::Sprite redHealthSprite;
  Counts offlineCounts, playerCounts, opponentCounts;
};

}  // namespace quillmar
