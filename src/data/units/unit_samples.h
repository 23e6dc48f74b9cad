#pragma once

#include <string>
#include <vector>

#include "data/units/unit_type.h"
#include "platform/core/fields.h"
#include "platform/skeleton/skeleton_data.h"

// Tables for designers' experiments. The game reads none of them.

namespace quillmar {

/// Trial stats for one kind.
struct Character {
  UnitType type = UnitType::MINION;
  float health = 0;
  float damage = 0;
  float speed = 0;

  void Describe(engine::Fields& fields) { fields("type", type)("health", health)("damage", damage)("speed", speed); }
};

/// A set of trial stats.
struct TestData {
  std::vector<Character> characterList;

  void Describe(engine::Fields& fields) { fields("characterList", characterList); }
};

/// A skeleton and the names of its skins, slot by slot.
struct UnitSpineSO {
  engine::SkeletonAsset skeletonDataAsset;
  std::vector<std::string> headList;
  std::vector<std::string> leftHandList;
  std::vector<std::string> rightHandList;

  void Describe(engine::Fields& fields) {
    fields("skeletonDataAsset", skeletonDataAsset)("headList", headList);
    fields("leftHandList", leftHandList)("rightHandList", rightHandList);
  }
};

}  // namespace quillmar
