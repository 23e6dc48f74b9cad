#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/draw/sprite.h"
#include "platform/skeleton/skeleton_data.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// The modes that open with campaign progress, and what their unlock popup shows.
struct UnlockFeatureData {
  enum class FeatureType { PvpMode, EndlessMode };

  struct UnlockFeature {
    FeatureType featureType = FeatureType::PvpMode;
    std::string featureNameKey;
    std::string featureDescriptionKey;
    /// The campaign level after which the mode opens.
    int unlockLevel = 0;
    engine::Sprite background;
    engine::SkeletonAsset skeletonDataAsset;
    std::string animationName;
    std::string skinName;
    engine::Color backgroundColor;

    bool isUnlocked() const;
    void SetUnlocked(bool value) const;

    void Describe(engine::Fields& fields);
  };

  std::vector<UnlockFeature> features;

  /// The game's table, loaded on first use.
  static const UnlockFeatureData& Instance();

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
