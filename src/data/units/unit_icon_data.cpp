/*
 * Registers the table of unit pictures, names its fields for the data and looks up the one row of
 * a kind, with null instead of an exception when there is none.
 */
#include "data/units/unit_icon_data.h"

#include "data/units/row_lookup.h"
#include "platform/core/fields.h"

namespace quillmar {
namespace {

const bool kChecked = engine::RegisterTable<UnitIconData>("GameData/UnitIconData");

}  // namespace

void UnitIconData::UnitIcon::Describe(engine::Fields& fields) {
  fields("type", _type)("icon", icon)("skeletonDataAsset", skeletonDataAsset);
}

const UnitIconData::UnitIcon* UnitIconData::Find(UnitType unitType) const {
  return FindOnlyRow(unitIcons, &UnitIcon::_type, unitType);
}

void UnitIconData::Describe(engine::Fields& fields) { fields("unitIcons", unitIcons); }

}  // namespace quillmar
