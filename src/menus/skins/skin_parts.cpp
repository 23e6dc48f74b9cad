/*
 * Supplies the small pieces that the skin views share: text keys for slots and skins, and the tab,
 * buff line and button components. The keys start from one table of item words per unit kind.
 * SkinNameKey builds on SlotItemKey and falls back to its word.
 */
#include "menus/skins/skin_parts.h"

#include <array>

#include "foundation/text/mutil_language.h"
#include "platform/core/enums.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SelectEquipBtn, BuffAttribute, ChooseSkinButton, SkinBuffBox>();

struct SlotItems {
  UnitType kind;
  // Columns follow the numeric value of the slot. A row with two words leaves the third view
  // empty, which marks a slot the kind lacks.
  std::array<std::string_view, 3> keys;
};

constexpr SlotItems kSlotItems[] = {
    {UnitType::VIDEVIZEVE, {"helmet", "sword"}},
    {UnitType::ARCHER, {"bow", "quiver", "arrow"}},
    {UnitType::DUZUDIVA, {"helmet", "spear", "shield"}},
    {UnitType::ZADAZODO, {"hat", "wand"}},
    {UnitType::GIANT, {"helmet", "mace"}},
    {UnitType::MINER, {"pickaxe", "minecar"}},
};

}  // namespace

std::string_view SlotItemKey(UnitType unitType, EquipmentType slot) {
  for (const SlotItems& row : kSlotItems)
    if (row.kind == unitType) return row.keys.at(static_cast<std::size_t>(slot));
  return {};
}

std::string SkinNameKey(UnitType unitType, EquipmentType slot, int skinIndex) {
  const std::string_view item = SlotItemKey(unitType, slot);
  if (item.empty()) return {};
  std::string key = engine::Format("skin_{0}_{1}_{2}", engine::ToLower(engine::EnumName(unitType)), item, skinIndex);
  // For a miner's pickaxe at index 2 the key is "skin_miner_pickaxe_2", and plain "pickaxe" is
  // used when no text has that key.
  return sdk::MutilLanguage::Instance().Find(key) ? key : std::string(item);
}

void SelectEquipBtn::Describe(engine::Fields& fields) {
  SelectFieldBtn::Describe(fields);
  fields("equipmentImg", equipmentImg)("equipmentType", equipmentType);
}

void SelectEquipBtn::SetEquipImg(engine::Sprite sprite) { equipmentImg->sprite = sprite; }

void BuffAttribute::Describe(engine::Fields& fields) { fields("buffImage", buffImage)("buffText", buffText); }

void BuffAttribute::Init(engine::Sprite sprite, std::string_view key, const std::string& value) {
  buffImage->sprite = sprite;
  // An empty value shows the key's text alone, as the default lines need; "5" is passed on as
  // "+5".
  if (value.empty()) {
    sdk::UIExtensions::SetText(buffText, key);
  } else {
    SetTextWith(buffText, key, "+" + value);
  }
}

void ChooseSkinButton::Describe(engine::Fields& fields) {
  fields("selectedImg", selectedImg)("thisButton", thisButton);
}

void ChooseSkinButton::AddEvtToBtn(engine::Action onPress) { thisButton->onClick.Subscribe(this, std::move(onPress)); }

void SkinBuffBox::Describe(engine::Fields& fields) { fields("buffTemplate", buffTemplate)("listBuff", listBuff); }

}  // namespace quillmar
