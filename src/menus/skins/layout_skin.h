#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "menus/skins/skin_parts.h"

namespace quillmar {

class SkinButton;
struct SkinStat;

/// The skin view: steps through the kinds, and lists the skins of one slot beside a figure that tries them on.
class LayoutSkin : public engine::Component {
 public:
  /// Shows the current kind, on its first slot.
  void UpdateLayoutContent();
  void ViewSkinList(SelectEquipBtn& slotTab);
  /// Dresses the figure in what the kind has equipped, which ends any preview.
  void UpdateSpineEquipped();
  /// Puts the skin previewed last on the figure. Nothing stored changes.
  void UpdateSpinePreview();
  void evtSelectUnit(ButtonSelectUnit* button, int index);
  void evtPreviewSkin(SkinButton& skinButton);
  void evtNavigateNext() { Navigate(1); }
  void evtNavigateBack() { Navigate(-1); }
  /// Shows a tab for each slot of the kind.
  void CheckNumberOfEquipment();
  void ResetEquippedSkinList() { tmpDict.clear(); }
  void DeleteSkinBtnList();
  /// Every kind is open from the start.
  void CheckUnlockUnitBtn() {}
  /// A button has equipped its skin.
  void OnSkinEquipped();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;

 private:
  void Navigate(int step);
  const UnitInfo& currUnitInfo() const { return unitsArray.at(static_cast<std::size_t>(currIndex)); }

  std::vector<UnitInfo> unitsArray;
  engine::Ref<engine::Skeleton> unitAnim;
  engine::Ref<engine::Text> unitNameTxt;
  engine::Ref<ButtonSelectUnit> unitButtonTemplate, currUnitSelectBtn;
  ButtonSelectUnit::List selectUnitBtnList;
  engine::Sprite btnSelectSp, btnUnselectSp;
  engine::Ref<engine::Object> btnListParent, skinButtonParent;
  /// Head, left hand, right hand.
  std::array<engine::Ref<SelectEquipBtn>, 3> slotTabs;
  engine::Ref<SelectEquipBtn> currEquipBtn;
  engine::Ref<engine::Button> backButton, nextButton;
  engine::Ref<SkinButton> skinBtnPrefab, currSkinButton;
  std::vector<engine::Ref<SkinButton>> currSkinBtnList;

  int currIndex = 0;
  /// None for a kind without skins.
  const SkinStat* currSkinStat = nullptr;
  /// The skin that the figure wears in each slot.
  std::map<EquipmentType, std::string> tmpDict;
};

}  // namespace quillmar
