#pragma once

#include <array>

#include "data/units/equipment_type.h"
#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

struct SkinStat;
struct UnitInfo;

/// One slot of the equipment view.
class AddSkinBtn : public engine::Component {
 public:
  void InitButton() {}
  /// Shows the piece that the kind wears in this slot.
  void ShowWorn(const SkinStat& skinStat);

  void Describe(engine::Fields& fields) override;

 private:
  EquipmentType equipmentType = EquipmentType::HEAD;
  engine::Ref<engine::Image> wornImage;
  engine::Ref<engine::Text> itemName;
};

/// The equipment view of the upgrade popup. It only shows a kind's slots: skins are chosen in a LayoutSkin.
class LayoutEquip : public engine::Component {
 public:
  void UpdateAddSkinBtn(UnitType unitType);
  void UpdateLayoutContent(const UnitInfo& unitInfo);
  void evtViewSkinList(EquipmentType /*slot*/) {}

  void Describe(engine::Fields& fields) override;

 private:
  /// Head, left hand, right hand.
  std::array<engine::Ref<AddSkinBtn>, 3> slots;
  /// Says why there is nothing to see.
  engine::Ref<engine::Object> noSlots;
};

}  // namespace quillmar
