/*
 * Runs a skin browser built around one index into unitsArray. Navigation, the unit buttons and
 * OnEnable set that index and then call UpdateLayoutContent, which refreshes the figure, the name
 * and the tabs and opens the first slot. Opening a slot rebuilds its skin cards and dresses the
 * figure in the worn outfit. The cards call back into this layout to preview a skin or to report
 * that one was equipped. tmpDict holds the outfit on the figure, so a preview can change one slot
 * and keep the others.
 */
#include "menus/skins/layout_skin.h"

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/units/mix_skin.h"
#include "data/units/team_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/skins/skin_button.h"
#include "platform/scene/prefab.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<LayoutSkin>();

constexpr float kGiantScale = 1, kSoldierScale = 0.7f;

}  // namespace

void LayoutSkin::Describe(engine::Fields& fields) {
  fields("unitsArray", unitsArray)("unitAnim", unitAnim)("unitNameTxt", unitNameTxt);
  fields("unitButtonTemplate", unitButtonTemplate)("btnListParent", btnListParent);
  fields("btnSelectSp", btnSelectSp)("btnUnselectSp", btnUnselectSp);
  fields("headButton", slotTabs[0])("leftHandButton", slotTabs[1])("rightHandButton", slotTabs[2]);
  fields("backButton", backButton)("nextButton", nextButton);
  fields("skinBtnPrefab", skinBtnPrefab)("skinButtonParent", skinButtonParent);
  // With an empty list currIndex would settle on 0, and unitsArray.at(0) in currUnitInfo would
  // throw.
  if (unitsArray.empty()) fields.Fail("unitsArray lists no unit");
}

void LayoutSkin::OnWake() {
  // UpdateLayoutContent indexes these buttons with currIndex, so they have to match unitsArray in
  // order and length.
  selectUnitBtnList = unitButtonTemplate->CopyFor(unitsArray, *btnListParent, btnUnselectSp,
                                                  std::bind_front(&LayoutSkin::evtSelectUnit, this));
  nextButton->onClick.Subscribe(this, [this] { evtNavigateNext(); });
  backButton->onClick.Subscribe(this, [this] { evtNavigateBack(); });
  for (const auto& tab : slotTabs) tab->AddButtonEvt([this, tab] { ViewSkinList(*tab); });
}

void LayoutSkin::OnEnable() {
  currIndex = 0;
  UpdateLayoutContent();
}

void LayoutSkin::evtSelectUnit(ButtonSelectUnit* button, int index) {
  SoundManager::PlayClickButton();
  // Pressing the unit already shown gives only the click sound, so its open slot and any preview
  // stay as they are.
  if (button == currUnitSelectBtn.get()) return;
  currIndex = index;
  UpdateLayoutContent();
}

void LayoutSkin::Navigate(int step) {
  SoundManager::PlayClickButton();
  currIndex += step;
  UpdateLayoutContent();
}

void LayoutSkin::UpdateLayoutContent() {
  const int count = static_cast<int>(unitsArray.size());
  // Stepping past either end wraps round: with six units, 5 + 1 becomes 0 and 0 - 1 becomes 5.
  currIndex = currIndex >= count ? 0 : currIndex < 0 ? count - 1 : currIndex;
  const UnitInfo& unit = currUnitInfo();
  if (currUnitSelectBtn) currUnitSelectBtn->setBgBtn(btnUnselectSp);
  currUnitSelectBtn = selectUnitBtnList[currIndex];
  currUnitSelectBtn->setBgBtn(btnSelectSp);
  // Has to be set before the tabs and cards below are rebuilt, since both read it.
  currSkinStat = DataManager::Instance()->skinData.GetSkinStat(unit.typeUnit);
  unit.ShowOn(*unitAnim);
  unitAnim->object().SetLocalScale(unit.typeUnit == UnitType::GIANT ? kGiantScale : kSoldierScale);
  sdk::UIExtensions::SetText(unitNameTxt, unit.getName());
  CheckNumberOfEquipment();
  // Also called for a kind without skins, where it clears the previous kind's cards and adds none.
  ViewSkinList(*slotTabs.front());
}

void LayoutSkin::CheckNumberOfEquipment() {
  std::size_t count = currSkinStat ? currSkinStat->GetEquipmentList().size() : 0;
  if (count > slotTabs.size()) count = 0;
  for (std::size_t i = 0; i < slotTabs.size(); ++i) {
    slotTabs[i]->object().SetActive(i < count);
    // Tabs are matched to the equipment list by position, so that list has to run head, left hand,
    // right hand.
    if (i < count) slotTabs[i]->SetEquipImg(currSkinStat->GetEquipmentList()[i].equipmentSprite);
  }
}

void LayoutSkin::DeleteSkinBtnList() {
  // The exchange empties the member before the first Destroy, so currSkinBtnList holds no button
  // that is being destroyed.
  for (const auto& button : std::exchange(currSkinBtnList, {})) button->object().Destroy();
}

void LayoutSkin::ViewSkinList(SelectEquipBtn& slotTab) {
  DeleteSkinBtnList();
  if (currSkinStat) {
    const EquipmentType slot = slotTab.GetEquipmentType();
    for (const SkinInfo& skin : currSkinStat->GetSkinInfoList(slot)) {
      // The size before the card is added is its skin index, the number under which the skin is
      // later unlocked and equipped.
      const int index = static_cast<int>(currSkinBtnList.size());
      SkinButton& button = engine::Clone(*skinBtnPrefab, skinButtonParent);
      button.object().SetName("Skin" + std::to_string(index));
      button.Init(currUnitInfo().typeUnit, slot, skin, index, skin.GetSkinName(), *this);
      currSkinBtnList.emplace_back(&button);
    }
  }
  // Unselecting comes first, so reopening the current tab still leaves it selected.
  if (currEquipBtn) currEquipBtn->SetUnselect();
  currEquipBtn = &slotTab;
  slotTab.SetSelect();
  UpdateSpineEquipped();
}

void LayoutSkin::UpdateSpineEquipped() {
  const Equipments& worn = TeamManager::Instance()->GetEquippedList(currUnitInfo().typeUnit);
  if (worn.empty()) return;
  Dress(*unitAnim, worn);
  // Rebuilding the outfit from the worn pieces drops what a preview wrote, so the next preview
  // starts from what is equipped.
  ResetEquippedSkinList();
  for (const auto& entry : worn) tmpDict[entry.equipmentType] = entry.skinName;
}

void LayoutSkin::evtPreviewSkin(SkinButton& skinButton) {
  SoundManager::PlayClickButton();
  if (currSkinButton) currSkinButton->DisappearDesBox();
  currSkinButton = &skinButton;
  skinButton.AppearDesBox();
  UpdateSpinePreview();
}

void LayoutSkin::UpdateSpinePreview() {
  if (!currSkinButton) return;
  using enum EquipmentType;
  // Only the previewed slot is replaced. A slot without an entry gets an empty name from
  // operator[] on the next line.
  tmpDict[currSkinButton->GetEquipmentType()] = currSkinButton->GetSkinName();
  MixSkin::MixingSkinGraphic(*unitAnim, tmpDict[HEAD], tmpDict[LEFTHAND], tmpDict[RIGHTHAND]);
}

void LayoutSkin::OnSkinEquipped() {
  // The whole list is rechecked because the card equipped before has to go back to offering its
  // equip button.
  for (const auto& button : currSkinBtnList) button->CheckSkinStatus();
  UpdateSpineEquipped();
}

}  // namespace quillmar
