/*
 * Carries the player from choosing a kind to buying its next level. EvtSelectUnit sets
 * currUnitInfo and unitStats together, and UpdateBoardUnitAttribute turns them into the rows, the
 * price in resPrice and the sprites in icons. EvtUpgrade spends that stored price, so a refresh
 * has to come before each purchase, and it makes another one afterwards. Until a kind is selected
 * unitStats is null, and nothing is shown on the board or bought. While the lesson waits, fixed
 * prices stand in for those of the level.
 */
#include "menus/upgrade/popup_upgrade_new.h"

#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/menu_seam.h"
#include "data/profile/profile_manager.h"
#include "data/units/team_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/settings/popup_tutorial.h"
#include "menus/skins/layout_equip.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "widgets/layout_list_res.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupUpgradeNew>();

constexpr UpgradePrice kLessonPrice{.goldUp = 1};
/// The lesson's upgrade asks for a gem in hand, but does not take it.
constexpr UpgradePrice kLessonNeed{.goldUp = 1, .gemUp = 1};
constexpr float kDoubleTapSeconds = 0.25f;

/// Where the figure and its shadow stand, and their scales.
struct Stance {
  engine::Vec2 place;
  float figure, shadow;
};
constexpr Stance kStatueArcher{{169, 28}, 0.6f, 1}, kGiant{{}, 1.5f, 2.2f}, kSoldier{{}, 0.9f, 1.4f};

// A completed tutorial rules the lesson out, whatever step is stored.
bool IsLessonWaiting() {
  return !ProfileManager::IsCompletedThirdTutorial() &&
         ProfileManager::ThirdTutorialStep() == ProfileManager::kUpgradeLessonPending;
}

// Stores both marks that IsLessonWaiting reads, then hides the hand if there is one.
void CompleteLesson() {
  ProfileManager::SetThirdTutorialStep(ProfileManager::kUpgradeLessonDone);
  ProfileManager::SetCompletedThirdTutorial(true);
  if (const auto hand = PopupTutorial::CheckInstance()) hand->Hide();
}

}  // namespace

void PopupUpgradeNew::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("unitArray", unitArray)("unitButtonTemplate", unitButtonTemplate)("listBtnParent", listBtnParent);
  fields("backButton", backButton)("upgradeButton", upgradeButton)("upField", upField)("maxUpgrade", maxUpgrade);
  fields("upFieldSelectBtn", upFieldSelectBtn)("equipFieldSelectBtn", equipFieldSelectBtn);
  fields("upgradeLayout", upgradeLayout)("equipLayout", equipLayout)("layoutResUpgrade", layoutResUpgrade);
  fields("animUnit", animUnit)("upgradeSpine", upgradeSpine)("archerSkeleton", archerSkeleton);
  fields("unitShadow", unitShadow)("statueDisplay", statueDisplay)("spawnIconUpgrade", spawnIconUpgrade);
  fields("unitNameTxt", unitNameTxt)("unitLvTxt", unitLvTxt);
  fields("spBtnSelect", spBtnSelect)("spBtnUnSelect", spBtnUnSelect)("spGold", spGold)("spGem", spGem);
  board.Describe(fields);
}

void PopupUpgradeNew::Listen(engine::Messages& messages) {
  BasePopup::Listen(messages);
  messages("EvtSelectEquipField", [this] { EvtSelectEquipField(); });
}

void PopupUpgradeNew::OnEnable() {
  EvtSelectUpField();
  // Returns at once when no kind is selected yet; the first selection in OnStart then fills the
  // board.
  UpdateBoardUnitAttribute(false);
}

void PopupUpgradeNew::OnStart() {
  // The index a copy passes back is its place in unitArray. currUnitInfo points into that vector,
  // so it must not be resized or reordered once a kind is selected.
  selectBtnList = unitButtonTemplate->CopyFor(unitArray, *listBtnParent, spBtnUnSelect,
                                              std::bind_front(&PopupUpgradeNew::EvtSelectUnit, this));
  if (!selectBtnList.empty()) EvtSelectUnit(selectBtnList.front(), 0);
  backButton->onClick.Subscribe(this, [this] {
    TeamManager::Instance()->UpdateTeamInfo();
    OnCloseClick();
  });
  upgradeButton->onClick.Subscribe(this, [this] { OnUpgradePress(); });
  // Reports against the same price that EnableUpgradeBtn tests, so during the lesson a missing gem
  // counts too.
  upgradeButton->onRefused.Subscribe(this, [this] { (IsLessonWaiting() ? kLessonNeed : resPrice).ReportShortage(); });
  upFieldSelectBtn->AddButtonEvt([this] { EvtSelectUpField(); });
  // The shop can open on top of this popup, and change what the figure wears.
  ProfileEvents::OnChangeTeamPower.Subscribe(this, [this](int) {
    UpdateBoardUnitAttribute(false);
    // Asks for the tab that is already open: no tab changes, but the skin button is refreshed if
    // the equipment is showing.
    ShowField(upgradeLayout->activeSelf());
  });
}

void PopupUpgradeNew::OnShowFinish() {
  BasePopup::OnShowFinish();
  CheckTutorial();
}

// The hand blocks everything else, so it only ever points at a button that can be pressed.
void PopupUpgradeNew::CheckTutorial() {
  if (!IsLessonWaiting() || !isShowed() || !unitStats) return;
  // At the last level there is nothing left to buy, so the lesson ends here instead of waiting for
  // a purchase.
  if (unitStats->level() >= UnitData::kMaxLevel) return CompleteLesson();
  if (!kLessonNeed.IsAffordable()) return;
  EvtSelectUpField();
  if (const auto hand = GamePlugins::PopupManager::ShowPopup<PopupTutorial>())
    hand->SetupTouch(upgradeButton->object());
}

void PopupUpgradeNew::ShowField(bool upgrade) {
  (upgrade ? upFieldSelectBtn : equipFieldSelectBtn)->SetSelect();
  (upgrade ? equipFieldSelectBtn : upFieldSelectBtn)->SetUnselect();
  upgradeLayout->SetActive(upgrade);
  equipLayout->object().SetActive(!upgrade);
  if (!upgrade && currUnitInfo) equipLayout->UpdateAddSkinBtn(currUnitInfo->typeUnit);
}

void PopupUpgradeNew::EvtSelectUnit(ButtonSelectUnit* button, int index) {
  SoundManager::PlayClickButton();
  if (index < 0 || index >= std::ssize(unitArray) || !button || button == currBtnSelect.get()) return;
  if (currBtnSelect) currBtnSelect->setBgBtn(spBtnUnSelect);
  currBtnSelect = button;
  button->setBgBtn(spBtnSelect);
  currUnitInfo = &unitArray[index];
  unitStats = &DataManager::Instance()->GetUnitData().GetUnitStart(currUnitInfo->typeUnit);
  ShowFigure();
  sdk::UIExtensions::SetText(unitNameTxt, currUnitInfo->getName());
  UpdateBoardUnitAttribute(false);
  // The STATUE opens the upgrade tab whatever was showing; the other kinds keep the tab that is
  // open.
  ShowField(currUnitInfo->typeUnit == UnitType::STATUE || upgradeLayout->activeSelf());
}

void PopupUpgradeNew::ShowFigure() {
  const bool isStatue = currUnitInfo->typeUnit == UnitType::STATUE;
  statueDisplay->SetActive(isStatue);
  if (isStatue) {
    // The statue is shown through its archer: archerSkeleton replaces the kind's own skeleton,
    // while the skin name still comes from the statue's entry.
    currUnitInfo->ShowOn(*animUnit, archerSkeleton, currUnitInfo->defaultSkin, "Idle_Attack");
  } else {
    currUnitInfo->ShowOn(*animUnit);
  }
  const Stance& stance = isStatue ? kStatueArcher : currUnitInfo->typeUnit == UnitType::GIANT ? kGiant : kSoldier;
  animUnit->object().SetLocalPosition(stance.place);
  animUnit->object().SetLocalScale(stance.figure);
  unitShadow->SetLocalPosition(stance.place);
  unitShadow->SetLocalScale(stance.shadow);
}

void PopupUpgradeNew::UpdateBoardUnitAttribute(bool haveFx) {
  icons.clear();
  if (!unitStats) return;
  const int level = unitStats->level();
  unitLvTxt->UpdateAttr(level, haveFx);
  maxUpgrade->SetActive(level >= UnitData::kMaxLevel);
  upField->SetActive(level < UnitData::kMaxLevel);
  icons = board.Show(*unitStats, UnitBoard::Wording::kLocalized, haveFx);
  // Stored before EnableUpgradeBtn, which tests it, and kept for EvtUpgrade, which spends it.
  resPrice = IsLessonWaiting() ? kLessonPrice : UpgradePrice::ForLevel(level, currUnitInfo->upgradeWeight);
  EnableUpgradeBtn();
  layoutResUpgrade->UpdateListRes(resPrice.Cells(spGold, spGem));
  // The statue keeps the skin that ShowFigure gave it. The other kinds are dressed on each
  // refresh, which is how a change of equipment reaches the figure.
  if (currUnitInfo->typeUnit == UnitType::STATUE) return;
  SetEquippedSkin(currUnitInfo->typeUnit);
  animUnit->SetToSetupPose();
}

void PopupUpgradeNew::SetEquippedSkin(UnitType unitType) {
  Dress(*animUnit, TeamManager::Instance()->GetEquippedList(unitType));
}

// Runs on every frame through OnFrame, so the button follows what the player owns. Neither
// argument is read.
void PopupUpgradeNew::EnableUpgradeBtn(bool, bool) {
  upgradeButton->SetUsable((IsLessonWaiting() ? kLessonNeed : resPrice).IsAffordable());
}

void PopupUpgradeNew::OnUpgradePress() {
  // A press at 10.00 s is taken, one at 10.10 s is dropped and one at 10.25 s is taken again. A
  // dropped press does not move the limit.
  if (engine::Time::RealNow() < nextPressTime) return;
  nextPressTime = engine::Time::RealNow() + kDoubleTapSeconds;
  EvtUpgrade();
}

void PopupUpgradeNew::EvtUpgrade() {
  // resPrice still holds the lesson's price from the last refresh, so this purchase costs one gold
  // although the lesson is already marked as done. The refresh below finds no lesson waiting and
  // shows the ordinary price.
  if (IsLessonWaiting()) CompleteLesson();
  SoundManager::PlayClickButton();
  if (!unitStats || !resPrice.Buy(*unitStats)) return;
  upgradeSpine->Play(0, engine::Name("Lv_up_1"), false);
  TeamManager::Instance()->SetRequireRefresh(true);
  // Has to come before the refresh, which refills icons for the level after this one. On reaching
  // the last level that list is empty, and nothing would fly.
  spawnIconUpgrade->SpawnIcons(icons);
  UpdateBoardUnitAttribute(true);
  PlayPlainSound("HoldUp", object().position());
}

}  // namespace quillmar
