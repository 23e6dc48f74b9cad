#pragma once

#include <string>
#include <vector>

#include "data/units/equipment_type.h"
#include "data/units/unit_type.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// The authored base stats of every unit kind, and how they grow with upgrades.
struct UnitData {
  static constexpr int kMaxLevel = 25;
  /// In place of a level: the one the player has bought.
  static constexpr int kStoredLevel = -1;

  /// One kind's stats at level 1.
  struct UnitStarts {
    /// A slot and the skin chosen for it, as the skin screen remembers them.
    struct EquippedSkin {
      EquipmentType equipmentType = EquipmentType::HEAD;
      int skinIndex = 0;
      std::string skinName;
    };

    UnitType unitType = UnitType::MINION;
    int maxHealth = 0;
    int attackDamage = 0;
    int attackPushPower = 0;
    float runModifier = 0;
    float passivePower = 0;
    int basePower = 0;

    int level() const { return StoredLevel(unitType); }
    /// Stores the value unclamped; the row itself never changes.
    void SetLevel(int value) const;

    int GetBasePower() const { return basePower; }
    int GetLevelSkin() const { return 1; }
    int GetHealth(int lv = kStoredLevel) const;
    int GetDamage(int lv = kStoredLevel) const;
    int GetAttackPushPower(int lv = kStoredLevel) const;
    float GetRunModifier(int /*lv*/ = kStoredLevel) const { return runModifier; }
    /// Grows by the rule of `kind`, which need not be the row's own.
    float GetPassivePower(UnitType kind, int lv = kStoredLevel) const;

    void Describe(engine::Fields& fields);

   private:
    int Resolve(int lv) const { return lv == kStoredLevel ? level() : lv; }
  };

  std::vector<UnitStarts> unitStarts;

  /// The upgrade level the player has bought for a kind; 1 at first.
  static int StoredLevel(UnitType unitType);
  /// Throws unless the kind has exactly one row.
  const UnitStarts& GetUnitStart(UnitType unitType) const;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
