#pragma once

#include <array>
#include <vector>

#include "battle/seam/battle_hud.h"

namespace engine {
class Animator;
class Button;
class Toggle;
}  // namespace engine

namespace quillmar {

class PopOutText;
class ProgressTimmer;
class StartOfGameScroll;
class TopBar;

/// The layer of controls over the battlefield. It keeps no game state: it reads the level and the friendly side, and
/// passes every order on to that side.
class Hud : public BattleHud {
 public:
  /// The kinds of the training buttons, in their order.
  static constexpr std::array kTrainedKinds{UnitType::MINER,    UnitType::VIDEVIZEVE, UnitType::ARCHER,
                                            UnitType::DUZUDIVA, UnitType::ZADAZODO,   UnitType::GIANT};

  static inline engine::Ref<Hud> instance;

  /// Puts the HUD into its state for a new battle.
  void Initialized();
  /// Shows the training buttons of the level's friendly kinds, with their prices.
  void UpdateHudForLockedUnits();
  void EnableBuildButtons();
  void DisableBuildButtons();

  // Orders count only at a time scale of exactly 1.
  void BuildMiner() { Build(UnitType::MINER); }
  void BuildVidevizeve() { Build(UnitType::VIDEVIZEVE); }
  void BuildArcher() { Build(UnitType::ARCHER); }
  void BuildDuzudiva() { Build(UnitType::DUZUDIVA); }
  void BuildZadazodo() { Build(UnitType::ZADAZODO); }
  void BuildGiant() { Build(UnitType::GIANT); }
  static void UnitBuildSound();

  // Each acts when its own toggle is on.
  void Defend();
  void Attack();
  void Garrison();

  /// Stops the battle until the shop is left.
  void OpenShop();

  void WarnNotEnoughGold() override;
  void WarnNotEnoughPopulation() override;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnWake() override;
  void OnStart() override;

  engine::Ref<StartOfGameScroll> startOfGameScroll;
  engine::Ref<TopBar> topBarGame;
  std::array<engine::Ref<engine::Button>, kTrainedKinds.size()> unitBuildButtons;
  /// The end of a battle hides every child of the HUD; these come back with the next one.
  std::vector<engine::Ref<engine::Object>> defaultActiveObjs;
  engine::Ref<engine::Button> deselectButton;
  engine::Ref<engine::Toggle> attackButton, defendButton, garrisonButton;
  engine::Ref<engine::Animator> goldAnimator, populationAnimator;
  /// The row of training cards; its bool "bothSides" hangs the cancel tags under the sides' cards in place of the
  /// pills.
  engine::Ref<engine::Animator> training;
  engine::Ref<engine::Object> inventoryHud;
  /// The prompts of the scripted levels. The skip object is itself a button.
  engine::Ref<engine::Object> swipeAnimation, tapPrompt, skipTutorialButton;
  engine::Ref<engine::Button> BtnShop;
  /// The clock of the top bar's layout in use.
  engine::Ref<ProgressTimmer> progressTimmer;
  engine::Ref<PopOutText> notEnoughGoldEff, notEnoughPorpulationEff;

 private:
  static void Build(UnitType kind);
};

}  // namespace quillmar
