/*
 * Lets the player pick a unit, see its values and buy its next level, inside a popup with three
 * tabs. Select points currUnitInfo and unitStarts at the chosen unit, and UpdateBoard derives the
 * level, price and skin from them. A purchase changes the unit through resPrice and then runs
 * UpdateBoard again, so the display follows the data. The popup itself just switches layouts.
 */
#include "menus/upgrade/popup_upgrade.h"

#include "data/audio/sound_manager.h"
#include "data/campaign/campaign_data.h"
#include "data/data_manager.h"
#include "foundation/text/ui_extensions.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<LayoutUpgrade, PopupUpgrade>();

constexpr engine::Vec2 kStatueArcherPlace{130, -40};
constexpr float kStatueArcherScale = 0.5f, kGiantScale = 1.15f, kSoldierScale = 0.75f;

}  // namespace

void LayoutUpgrade::Describe(engine::Fields& fields) {
  fields("arrUnits", arrUnits)("unitButtonTemplate", unitButtonTemplate)("parentListBtn", parentListBtn);
  fields("animUnit", animUnit)("archerSkeleton", archerSkeleton)("statueDisplay", statueDisplay);
  fields("txtUnitName", txtUnitName)("levelText", levelText);
  fields("btnUpgrade", btnUpgrade)("maxUpgrade", maxUpgrade)("layoutResUpgrade", layoutResUpgrade);
  fields("spBtnUnitSl", spBtnUnitSl)("spBtnUnitUnSl", spBtnUnitUnSl)("spGold", spGold)("spGem", spGem);
  board.Describe(fields);
}

// Makes the buttons in the order of arrUnits; OnEnable and Select rely on the same index in both
// lists, so they need this to have run.
void LayoutUpgrade::OnWake() {
  listBtnSelectUnit = unitButtonTemplate->CopyFor(arrUnits, *parentListBtn, spBtnUnitUnSl,
                                                  std::bind_front(&LayoutUpgrade::EvtSelectUnit, this));
  btnUpgrade->onClick.Subscribe(this, [this] { EvtUpgrade(); });
  // Reads resPrice at the time of the click, so the shortage is reported against the price
  // UpdateBoard set last.
  btnUpgrade->onRefused.Subscribe(this, [this] { resPrice.ReportShortage(); });
  if (!arrUnits.empty()) Select(0);
}

// The campaign level and the player's means may have changed while the layout was hidden, so locks
// and price are refreshed. A unit with levelUnlock 5 is locked at level 4 and open at 5.
void LayoutUpgrade::OnEnable() {
  for (std::size_t i = 0; i < arrUnits.size(); ++i)
    listBtnSelectUnit[i]->setLockBtn(CampaignData::level < arrUnits[i].levelUnlock);
  UpdateBoard(false);
}

void LayoutUpgrade::EvtSelectUnit(ButtonSelectUnit* button, int index) {
  // A click on the unit already chosen ends here, without a sound or a redraw.
  if (index < 0 || index >= std::ssize(arrUnits) || !button || button == currBtnSelect.get()) return;
  SoundManager::PlayClickButton();
  Select(index);
}

void LayoutUpgrade::Select(int index) {
  if (currBtnSelect) currBtnSelect->setBgBtn(spBtnUnitUnSl);
  currBtnSelect = listBtnSelectUnit[index];
  currBtnSelect->setBgBtn(spBtnUnitSl);
  // Points into arrUnits, so the list must not grow or shrink afterwards.
  currUnitInfo = &arrUnits[index];
  const UnitType kind = currUnitInfo->typeUnit;
  unitStarts = &DataManager::Instance()->GetUnitData().GetUnitStart(kind);

  const bool isStatue = kind == UnitType::STATUE;
  statueDisplay->SetActive(isStatue);
  // The statue is shown by an archer with a fixed skin and animation, placed and scaled to stand
  // on it.
  if (isStatue) {
    currUnitInfo->ShowOn(*animUnit, archerSkeleton, "Lv_5", "Idle_Attack");
  } else {
    currUnitInfo->ShowOn(*animUnit);
  }
  const float scale = kind == UnitType::GIANT ? kGiantScale : kSoldierScale;
  animUnit->object().SetLocalPosition(isStatue ? kStatueArcherPlace : engine::Vec2{});
  animUnit->object().SetLocalScale(isStatue ? kStatueArcherScale : scale);
  sdk::UIExtensions::SetValue(txtUnitName, currUnitInfo->getName());
  UpdateBoard(false);
}

// Joins the unit's prefix and its skin level: a prefix "Lv_" with skin level 3 would give "Lv_3".
std::string LayoutUpgrade::LevelSkin() const {
  return currUnitInfo->defaultSkin + std::to_string(unitStarts->GetLevelSkin());
}

void LayoutUpgrade::UpdateBoard(bool haveFx) {
  // Nothing is selected when arrUnits is empty, yet OnEnable still calls this.
  if (!unitStarts) return;
  const int level = unitStarts->level();
  sdk::UIExtensions::SetValue(levelText, engine::Format("Lv.{0}", level));
  maxUpgrade->SetActive(level >= UnitData::kMaxLevel);
  btnUpgrade->object().SetActive(level < UnitData::kMaxLevel);
  board.Show(*unitStarts, UnitBoard::Wording::kPlain, haveFx);
  // Must follow each level change, since both the button's state and EvtUpgrade use the stored
  // price.
  resPrice = UpgradePrice::ForLevel(level);
  btnUpgrade->SetUsable(resPrice.IsAffordable());
  layoutResUpgrade->UpdateListRes(resPrice.Cells(spGold, spGem));
  // The statue is left out, or its archer would lose the fixed skin Select gave it.
  if (currUnitInfo->typeUnit != UnitType::STATUE) animUnit->SetSkin(engine::Name(LevelSkin()));
}

void LayoutUpgrade::EvtUpgrade() {
  SoundManager::PlayClickButton();
  // The effect plays just for a completed purchase; selecting or reopening passes false.
  if (unitStarts && resPrice.Buy(*unitStarts)) UpdateBoard(true);
}

void PopupUpgrade::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnBack", btnBack)("spBtnSelect", spBtnSelect)("spBtnUnSelect", spBtnUnSelect);
  fields("tabUpgrade", tabs[0].button)("layoutUpgrade", tabs[0].layout);
  fields("tabSkin", tabs[1].button)("layoutSkin", tabs[1].layout);
  fields("tabEquipment", tabs[2].button)("layoutEquipment", tabs[2].layout);
}

void PopupUpgrade::OnStart() {
  btnBack->onClick.Subscribe(this, [this] { OnCloseClick(); });
  for (int tab = 0; tab < std::ssize(tabs); ++tab) {
    // The tab number is captured by value, since the loop variable is gone when the click comes.
    tabs[tab].button->onClick.Subscribe(this, [this, tab] {
      if (tab == currTab) return;
      SoundManager::PlayClickButton();
      ShowTab(tab);
    });
  }
  // Calls ShowTab directly, because the click handler would skip a tab that already counts as
  // current.
  ShowTab(0);
}

void PopupUpgrade::ShowTab(int tab) {
  currTab = tab;
  for (int i = 0; i < std::ssize(tabs); ++i) {
    tabs[i].layout->SetActive(i == tab);
    tabs[i].button->object().Require<engine::Image>().sprite = i == tab ? spBtnSelect : spBtnUnSelect;
  }
}

}  // namespace quillmar
