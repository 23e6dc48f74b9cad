#pragma once

#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace quillmar {

class ArcherControls;
class Controls;

/// The part of the HUD that the simulation drives: the controls of the selected unit, the persona's speech bubble and
/// the warnings of a refused order. `Hud` derives from it.
class BattleHud : public engine::Component {
 public:
  /// Set when it wakes; none in a battle without a HUD.
  static inline engine::Ref<BattleHud> current;

  /// Shakes the counter and pops its warning out.
  virtual void WarnNotEnoughGold() = 0;
  virtual void WarnNotEnoughPopulation() = 0;

  /// Shows the set that suits the kind and hides the others.
  void ActivateUnitControls(UnitType type);
  void HideUnitControls();

  void Describe(engine::Fields& fields) override;
  void OnWake() override { current = this; }

  /// The parent of the five sets.
  engine::Ref<engine::Object> parentBtnCtrl;
  engine::Ref<Controls> videvizeveControls, minerControls, duzudivaControls, archerControls, zadazodoControls;
  /// The bow drawing beside `archerControls`, unless the template names another.
  engine::Ref<ArcherControls> archerControlsShoot;
  /// The set that is shown, or none.
  engine::Ref<Controls> currentControls;
  /// Shown exactly while the player controls a unit.
  engine::Ref<engine::Object> selectedUnit;
  /// The speech bubble; it carries a `PersonalityMessage` and has a text below it.
  engine::Ref<engine::Object> personalityMessage;

 private:
  void ShowOnly(Controls* shown);
};

}  // namespace quillmar
