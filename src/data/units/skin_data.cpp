/*
 * Looks up skins in the authored catalogue by kind, slot and index, and passes questions of
 * ownership on to the TeamManager. A lookup goes from SkinData to the kind's SkinStat, then to the
 * slot's list and to a position in it. A skin does not know its own place, so callers hand in the
 * kind, slot and index along with it.
 */
#include "data/units/skin_data.h"

#include "data/units/row_lookup.h"
#include "data/units/team_manager.h"

namespace quillmar {
namespace {

const bool kChecked = engine::RegisterTable<SkinData>("GameData/SkinData");

constexpr int kListPrice = 200;

}  // namespace

void Buff::Describe(engine::Fields& fields) { fields("buffType", buffType)("buffValue", buffValue); }

// The answer depends on the three arguments alone; nothing in this skin is consulted.
bool SkinInfo::GetSkinStatus(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const {
  return TeamManager::Instance()->IsEquipmentUnlocked(unitType, equipmentType, equipmentIndex);
}

void SkinInfo::UnlockSkin(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const {
  TeamManager::Instance()->UnlockEquipment(unitType, equipmentType, equipmentIndex);
}

int SkinInfo::GetSkinPrice() const { return kListPrice; }

void SkinInfo::Describe(engine::Fields& fields) {
  fields("buffList", buffList)("skinSprite", skinSprite)("skinPrice", skinPrice)("skinName", skinName);
}

const std::string& EquipmentInfo::GetSkinName(int index) const { return skinInfoList.at(index).skinName; }

void EquipmentInfo::Describe(engine::Fields& fields) {
  fields("equipmentType", equipmentType)("equipmentSprite", equipmentSprite)("skinInfoList", skinInfoList);
}

const std::vector<SkinInfo>& SkinStat::GetSkinInfoList(EquipmentType equipmentType) const {
  // The result is a reference, so the empty answer needs an object that outlives the call.
  static const std::vector<SkinInfo> none;
  for (const EquipmentInfo& slot : equipmentInfoList)
    if (slot.equipmentType == equipmentType) return slot.skinInfoList;
  return none;
}

const SkinInfo& SkinStat::GetSkinInfo(EquipmentType equipmentType, int equipmentIndex) const {
  static const SkinInfo none;
  const std::vector<SkinInfo>& skins = GetSkinInfoList(equipmentType);
  // Rosters can carry indexes that the catalogue lacks, so both ends are checked: with three
  // skins, 0 to 2 are found, while -1 and 3 give the blank skin.
  return equipmentIndex >= 0 && equipmentIndex < std::ssize(skins) ? skins[equipmentIndex] : none;
}

void SkinStat::Describe(engine::Fields& fields) {
  fields("unitType", unitType)("skeletonDataAsset", skeletonDataAsset)("equipmentInfoList", equipmentInfoList);
}

const SkinStat* SkinData::GetSkinStat(UnitType unitType) const {
  return FindOnlyRow(skinStatList, &SkinStat::unitType, unitType);
}

void SkinData::Describe(engine::Fields& fields) { fields("skinStatList", skinStatList); }

}  // namespace quillmar
