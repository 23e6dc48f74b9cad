#pragma once

#include "data/units/user_unit_data.h"
#include "platform/scene/component.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace quillmar {

/// The card of one kind of a roster: its figure in the skins it wears, its level and its power.
class ProfileUnitUI : public engine::Component {
 public:
  void Initiate(const UserUnitData& userUnitData, const engine::SkeletonAsset& skeletonDataAsset);

  void Describe(engine::Fields& fields) override;

 private:
  void ShowFigure(const UserUnitData& unit, const engine::SkeletonAsset& skeletonData);

  engine::Ref<engine::Image> statueImage;
  engine::Ref<engine::Skeleton> skeletonGraphic;
  engine::Ref<engine::Text> txtPower, txtLvl;
  engine::Name idleClip;
  /// A skeleton in the UI fills its rectangle whatever its size on the field, so the giant needs a taller one.
  float giantHeight = 0;
};

}  // namespace quillmar
