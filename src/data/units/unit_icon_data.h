#pragma once

#include <vector>

#include "data/units/unit_type.h"
#include "platform/draw/sprite.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// How the menus picture each kind of the roster.
struct UnitIconData {
  struct UnitIcon {
    UnitType _type = UnitType::MINION;
    engine::Sprite icon;
    /// Empty for the statue, which is no figure: show its icon.
    engine::SkeletonAsset skeletonDataAsset;

    void Describe(engine::Fields& fields);
  };

  std::vector<UnitIcon> unitIcons;

  /// None for a kind that is not pictured.
  const UnitIcon* Find(UnitType unitType) const;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
