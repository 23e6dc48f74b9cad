#pragma once

#include <string>
#include <vector>

#include "data/units/equipment_type.h"
#include "menus/upgrade/select_buttons.h"

namespace engine {
class Text;
}

namespace quillmar {

/// The text key of what a kind carries in a slot, such as "sword"; empty when it has no such slot.
std::string_view SlotItemKey(UnitType unitType, EquipmentType slot);
/// The text key of one piece's own name, such as "skin_archer_bow_2"; the slot's item key when no text names that
/// piece.
std::string SkinNameKey(UnitType unitType, EquipmentType slot, int skinIndex);

/// The tab of one slot.
class SelectEquipBtn : public SelectFieldBtn {
 public:
  void SetEquipImg(engine::Sprite sprite);
  EquipmentType GetEquipmentType() const { return equipmentType; }

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> equipmentImg;
  EquipmentType equipmentType = EquipmentType::HEAD;
};

/// One line of a skin's description.
class BuffAttribute : public engine::Component {
 public:
  /// A value fills the key's text, after a plus sign.
  void Init(engine::Sprite sprite, std::string_view key, const std::string& value);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> buffImage;
  engine::Ref<engine::Text> buffText;
};

/// Holds the parts of a button that picks a skin.
class ChooseSkinButton : public engine::Component {
 public:
  void AddEvtToBtn(engine::Action onPress);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Image> selectedImg;
  engine::Ref<engine::Button> thisButton;
};

/// Holds the rows of a box of buffs.
class SkinBuffBox : public engine::Component {
 public:
  void Init() {}

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<BuffAttribute> buffTemplate;
  std::vector<engine::Ref<BuffAttribute>> listBuff;
};

}  // namespace quillmar
