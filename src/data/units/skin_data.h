#pragma once

#include <string>
#include <vector>

#include "data/units/equipment_type.h"
#include "data/units/unit_type.h"
#include "platform/draw/sprite.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// Those from CRITCHANCE on all add to the kind's one passive power.
enum class BuffType { HEALTH, DAMAGE, ATTACK_IMPACT, CRITCHANCE, BLOCKCHANCE, MAX_MINIONS, SIZE_UP, FIRST_STRIKE };

/// A bonus granted while a skin is worn.
struct Buff {
  BuffType buffType = BuffType::HEALTH;
  /// A fraction of the current value for ATTACK_IMPACT, an amount otherwise.
  float buffValue = 0;

  void Describe(engine::Fields& fields);
};

/// One piece of equipment. Whether the player owns it is the roster's business.
struct SkinInfo {
  std::vector<Buff> buffList;
  engine::Sprite skinSprite;
  int skinPrice = 0;
  /// The skin of the kind's skeleton, such as "Head/2".
  std::string skinName;

  bool GetSkinStatus(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const;
  void UnlockSkin(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const;

  const std::string& GetSkinName() const { return skinName; }
  void ChangeSkinName(std::string newName) { skinName = std::move(newName); }
  const std::vector<Buff>& GetBuffList() const { return buffList; }
  engine::Sprite GetSkinSprite() const { return skinSprite; }
  void SetSkinSprite(engine::Sprite sprite) { skinSprite = sprite; }
  /// The same for every skin, whatever `skinPrice` holds.
  int GetSkinPrice() const;

  void Describe(engine::Fields& fields);
};

/// One slot of a kind. A skin's index is its position in the list, and every unit starts with the first.
struct EquipmentInfo {
  EquipmentType equipmentType = EquipmentType::HEAD;
  engine::Sprite equipmentSprite;
  std::vector<SkinInfo> skinInfoList;

  /// Throws for an index the slot does not have.
  const std::string& GetSkinName(int index) const;

  void Describe(engine::Fields& fields);
};

/// The slots of one kind, in the order head, left hand, right hand.
struct SkinStat {
  UnitType unitType = UnitType::MINION;
  engine::SkeletonAsset skeletonDataAsset;
  std::vector<EquipmentInfo> equipmentInfoList;

  const std::vector<EquipmentInfo>& GetEquipmentList() const { return equipmentInfoList; }
  /// Empty when the kind has no such slot.
  const std::vector<SkinInfo>& GetSkinInfoList(EquipmentType equipmentType) const;
  /// A nameless skin without buffs for any index outside the slot's list.
  const SkinInfo& GetSkinInfo(EquipmentType equipmentType, int equipmentIndex) const;

  void Describe(engine::Fields& fields);
};

/// The authored catalogue of skins.
struct SkinData {
  std::vector<SkinStat> skinStatList;

  /// None for a kind without skins; throws when it has two rows.
  const SkinStat* GetSkinStat(UnitType unitType) const;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
