#pragma once

#include <string>

#include "data/units/user_unit_data.h"
#include "platform/draw/sprite.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Skeleton;
}

namespace quillmar {

/// How the upgrade and skin views present one kind.
struct UnitInfo {
  UnitType typeUnit = UnitType::MINER;
  engine::Sprite spIconUnit;
  engine::SkeletonAsset skeletonDataAsset;
  std::string defaultSkin = "Default_1";
  std::string defaultAnim = "Stand";
  /// The height of the figure's rectangle, which a skeleton in the UI fills whatever its size on the field.
  float figureHeight = 280;
  /// The campaign level from which a LayoutUpgrade offers it.
  int levelUnlock = 0;
  /// A factor on its prices.
  float upgradeWeight = 1;

  /// The text key of its name.
  std::string getName() const;
  /// Starts the skeleton afresh as `data`, looping `clip`.
  void ShowOn(engine::Skeleton& figure, const engine::SkeletonAsset& data, std::string_view skin,
              std::string_view clip) const;
  void ShowOn(engine::Skeleton& figure) const { ShowOn(figure, skeletonDataAsset, defaultSkin, defaultAnim); }

  void Describe(engine::Fields& fields);
};

/// Dresses a figure in the first three entries, as head, left hand and right hand.
void Dress(engine::Skeleton& figure, const Equipments& equipments);

}  // namespace quillmar
