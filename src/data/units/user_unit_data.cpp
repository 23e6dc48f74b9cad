/*
 * Names the fields of a saved roster entry, leaving out the counted power and totalSkins, and
 * lists its worn skins.
 */
#include "data/units/user_unit_data.h"

#include "platform/core/fields.h"

namespace quillmar {

void UserUnitData::UserUnitEquipment::Describe(engine::Fields& fields) {
  fields("equipmentType", equipmentType)("unlockedIndexes", unlockedIndexes);
  fields("equipmentIndex", equipmentIndex)("skinName", skinName);
}

std::vector<std::string> UserUnitData::GetSkinNames() const {
  std::vector<std::string> names;
  for (const UserUnitEquipment& equipment : equipments) names.push_back(equipment.skinName);
  // Pads with empty names or cuts to one per slot; the order is that of equipments, not of
  // equipmentType.
  if (!names.empty()) names.resize(engine::EnumValues<EquipmentType>().size());
  return names;
}

void UserUnitData::Describe(engine::Fields& fields) {
  fields("unitType", unitType)("equipments", equipments)("level", level);
}

}  // namespace quillmar
