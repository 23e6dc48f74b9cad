#pragma once

#include <string>

#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
class TextField;
}  // namespace engine

namespace quillmar {

/// A developer's panel over a ranked battle: shows the opponent's band, ends the battle, or restarts it at another
/// rank. Without the `developer` setting it switches itself off.
class RankDebugger : public engine::Component {
 public:
  /// The rank is kept within the authored bands.
  static void StartNewGameWithNewRank(int newRank);
  /// Input that is no number is ignored.
  void OnButtonStartNewGameWithNewRank() const;
  static void OnButtonWinClick();
  static void OnButtonLoseClick();
  void OnButtonShowHideClick() const { info->SetActive(!info->activeSelf()); }

  static std::string SetEnemyRankRangeText(int rankMin, int rankMax);
  static std::string SetEnemyAliasText(std::string_view enemyAlias) { return std::string(enemyAlias); }
  static std::string SetRankText(int rank) { return std::to_string(rank); }

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Object> info;
  engine::Ref<engine::Button> btnShowHide, btnWin, btnLose, btnNewRankPoint;
  engine::Ref<engine::TextField> ipfNewRankPoint;
  engine::Ref<engine::Text> textEnemyAlias, textEnemyRankRange, textPlayerRank;
};

}  // namespace quillmar
