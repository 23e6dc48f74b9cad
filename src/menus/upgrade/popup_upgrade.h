#pragma once

#include <array>
#include <vector>

#include "foundation/popups/base_popup.h"
#include "menus/upgrade/select_buttons.h"
#include "menus/upgrade/unit_board.h"
#include "menus/upgrade/upgrade_price.h"

namespace quillmar {

class LayoutListRes;

/// The upgrade table of a PopupUpgrade. Its kinds open with the campaign, and its prices have no weights.
class LayoutUpgrade : public engine::Component {
 public:
  void EvtSelectUnit(ButtonSelectUnit* button, int index);
  void EvtUpgrade();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  void Select(int index);
  void UpdateBoard(bool haveFx);
  std::string LevelSkin() const;

  std::vector<UnitInfo> arrUnits;
  engine::Ref<ButtonSelectUnit> unitButtonTemplate, currBtnSelect;
  ButtonSelectUnit::List listBtnSelectUnit;
  engine::Ref<engine::Object> parentListBtn, statueDisplay, maxUpgrade;
  engine::Ref<engine::Skeleton> animUnit;
  engine::SkeletonAsset archerSkeleton;
  engine::Ref<engine::Text> txtUnitName, levelText;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<LayoutListRes> layoutResUpgrade;
  engine::Sprite spBtnUnitSl, spBtnUnitUnSl, spGold, spGem;
  UnitBoard board;

  const UnitInfo* currUnitInfo = nullptr;
  const UnitData::UnitStarts* unitStarts = nullptr;
  UpgradePrice resPrice;
};

/// Upgrades, skins and equipment as three tabs. The game opens PopupUpgradeNew in its place.
class PopupUpgrade : public GamePlugins::BasePopup {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  struct Tab {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> layout;
  };

  void ShowTab(int tab);

  engine::Ref<engine::Button> btnBack;
  engine::Sprite spBtnSelect, spBtnUnSelect;
  std::array<Tab, 3> tabs;
  int currTab = -1;
};

}  // namespace quillmar
