#pragma once

#include <vector>

#include "foundation/popups/base_popup.h"
#include "menus/upgrade/select_buttons.h"
#include "menus/upgrade/unit_board.h"
#include "menus/upgrade/upgrade_price.h"

namespace quillmar {

class LayoutEquip;
class LayoutListRes;

/// Where the player raises the level of a kind, and sees what it wears. It also ends the lesson that follows the first
/// lost battle.
class PopupUpgradeNew : public GamePlugins::BasePopup {
 public:
  void EvtSelectUnit(ButtonSelectUnit* button, int index);
  /// Shows the selected kind's level, stats, price and equipment.
  void UpdateBoardUnitAttribute(bool haveFx);
  void EvtUpgrade();
  /// The button is usable while the player can pay.
  void EnableUpgradeBtn(bool noNeed = false, bool showAnim = false);
  void EvtSelectUpField() { ShowField(true); }
  void EvtSelectEquipField() { ShowField(false); }
  virtual void SetEquippedSkin(UnitType unitType);
  /// Points at the upgrade button while the lesson waits for it.
  void CheckTutorial();
  /// Every kind is open from the start.
  void UpdateListBtnUnit() {}

  void OnShowFinish() override;
  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override { EnableUpgradeBtn(); }

 private:
  void ShowField(bool upgrade);
  void ShowFigure();
  void OnUpgradePress();

  std::vector<UnitInfo> unitArray;
  engine::Ref<ButtonSelectUnit> unitButtonTemplate, currBtnSelect;
  ButtonSelectUnit::List selectBtnList;
  engine::Ref<engine::Button> backButton, upgradeButton;
  engine::Ref<SelectFieldBtn> upFieldSelectBtn, equipFieldSelectBtn;
  engine::Ref<engine::Object> listBtnParent, upField, maxUpgrade, upgradeLayout, unitShadow, statueDisplay;
  engine::Ref<LayoutEquip> equipLayout;
  engine::Ref<engine::Skeleton> animUnit, upgradeSpine;
  engine::SkeletonAsset archerSkeleton;
  engine::Ref<engine::Text> unitNameTxt;
  engine::Ref<AnimText> unitLvTxt;
  engine::Ref<LayoutListRes> layoutResUpgrade;
  engine::Ref<SpawnIconUpgrade> spawnIconUpgrade;
  engine::Sprite spBtnSelect, spBtnUnSelect, spGold, spGem;
  UnitBoard board;

  const UnitInfo* currUnitInfo = nullptr;
  const UnitData::UnitStarts* unitStats = nullptr;
  UpgradePrice resPrice;
  /// Of the rows that grow at the next level.
  std::vector<engine::Sprite> icons;
  /// On the real clock: until then a press of the upgrade button is the second half of a double tap.
  float nextPressTime = 0;
};

}  // namespace quillmar
