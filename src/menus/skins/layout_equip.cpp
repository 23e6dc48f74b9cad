/*
 * Fills a view of up to three equipment slots for one unit kind, without letting the player change
 * anything. The kind goes from UpdateLayoutContent to UpdateAddSkinBtn, which looks up its skin
 * record and switches the slot buttons on or off. A button that stays on then asks the team which
 * piece is worn in its slot and draws it.
 */
#include "menus/skins/layout_equip.h"

#include "data/data_manager.h"
#include "data/units/team_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/skins/skin_parts.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<AddSkinBtn, LayoutEquip>();
}

void AddSkinBtn::Describe(engine::Fields& fields) {
  fields("equipmentType", equipmentType)("wornImage", wornImage)("itemName", itemName);
}

void AddSkinBtn::ShowWorn(const SkinStat& skinStat) {
  const int worn = TeamManager::Instance()->GetEquippedEquipment(skinStat.unitType, equipmentType);
  wornImage->sprite = skinStat.GetSkinInfo(equipmentType, worn).GetSkinSprite();
  sdk::UIExtensions::SetText(itemName, SlotItemKey(skinStat.unitType, equipmentType));
}

void LayoutEquip::Describe(engine::Fields& fields) {
  fields("addSkinHead", slots[0])("addSkinLeft", slots[1])("addSkinRight", slots[2])("noSlots", noSlots);
}

void LayoutEquip::UpdateLayoutContent(const UnitInfo& unitInfo) { UpdateAddSkinBtn(unitInfo.typeUnit); }

void LayoutEquip::UpdateAddSkinBtn(UnitType unitType) {
  const SkinStat* skinStat = DataManager::Instance()->skinData.GetSkinStat(unitType);
  std::size_t count = skinStat ? skinStat->GetEquipmentList().size() : 0;
  // A list longer than the row counts as empty: four pieces hide the three buttons and show
  // noSlots, just as a kind without a record does.
  if (count > slots.size()) count = 0;
  noSlots->SetActive(count == 0);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->object().SetActive(i < count);
    // Dereferencing is sound here because a null skinStat gives a count of 0.
    if (i < count) slots[i]->ShowWorn(*skinStat);
  }
}

}  // namespace quillmar
