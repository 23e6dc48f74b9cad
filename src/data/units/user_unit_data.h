#pragma once

#include <string>
#include <vector>

#include "data/units/equipment_type.h"
#include "data/units/unit_type.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// One kind of a player's roster, as it is saved and sent to the game server.
struct UserUnitData {
  /// What the player owns and wears in one slot.
  struct UserUnitEquipment {
    EquipmentType equipmentType = EquipmentType::HEAD;
    std::vector<int> unlockedIndexes;
    int equipmentIndex = 0;
    std::string skinName;

    void Describe(engine::Fields& fields);
  };

  UnitType unitType = UnitType::MINION;
  std::vector<UserUnitEquipment> equipments;
  int level = 0;
  /// Counted, never stored.
  int power = 0;
  int totalSkins = 0;

  /// The head, left-hand and right-hand skins for MixSkin, or no names at all for a kind without equipment.
  std::vector<std::string> GetSkinNames() const;

  void Describe(engine::Fields& fields);
};

using Roster = std::vector<UserUnitData>;
using Equipments = std::vector<UserUnitData::UserUnitEquipment>;

}  // namespace quillmar
