#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class AreYouSure;
class TournamentMenu;

/// The end of a tournament. Any touch dismisses a win; after a loss the player gives up or pays to go on.
class TournamentWinLossScreen : public engine::Component {
 public:
  /// Does nothing without enough gems.
  void ContinueAfterLosing();
  void AreYouSureClick();
  static void GiveUp();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Object> winScreen, lossScreen, giveUpScreen;
  engine::Ref<engine::Button> continueButton, giveUpButton;
  engine::Ref<AreYouSure> areYouSure;
  engine::Ref<TournamentMenu> tournamentMenu;
  engine::Ref<engine::Text> gemsToContinueText;
  int gemCostToContinue = 100;
};

}  // namespace quillmar
