/*
 * Switches the HUD between the control sets of different unit kinds. Every switch goes through
 * `ShowOnly`, which keeps `currentControls` in step with what is visible.
 */
#include "battle/seam/battle_hud.h"

#include "battle/control/archer_controls.h"
#include "battle/control/controls.h"

namespace quillmar {

void BattleHud::ActivateUnitControls(UnitType type) {
  switch (type) {
    case UnitType::MINER:
      ShowOnly(minerControls);
      break;
    case UnitType::ZADAZODO:
      ShowOnly(zadazodoControls);
      break;
    case UnitType::ARCHER:
    case UnitType::ARCHER_ELITE:
      ShowOnly(archerControls);
      break;
    // A kind without a case of its own gets this general set.
    default:
      ShowOnly(videvizeveControls);
  }
  parentBtnCtrl->SetActive(true);
}

void BattleHud::HideUnitControls() { ShowOnly(nullptr); }

// Null matches none of the sets, so it hides them all. Each of the five must be present, because
// the loop follows them untested.
void BattleHud::ShowOnly(Controls* shown) {
  currentControls = shown;
  for (const auto& set : {videvizeveControls, minerControls, duzudivaControls, archerControls, zadazodoControls})
    set->object().SetActive(set == shown);
}

void BattleHud::Describe(engine::Fields& fields) {
  fields("parentBtnCtrl", parentBtnCtrl)("selectedUnit", selectedUnit)("personalityMessage", personalityMessage);
  fields("videvizeveControls", videvizeveControls)("minerControls", minerControls);
  fields("duzudivaControls", duzudivaControls)("archerControls", archerControls)("zadazodoControls", zadazodoControls);
  fields.Optional("archerControlsShoot", archerControlsShoot);
  // Must come after the fields above are read, since the fallback is looked up on
  // `archerControls`.
  if (!archerControlsShoot && archerControls) archerControlsShoot = archerControls->object().Get<ArcherControls>();
}

}  // namespace quillmar
