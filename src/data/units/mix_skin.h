#pragma once

#include <string_view>

namespace engine {
class Skeleton;
}

namespace quillmar {

/// Dresses a skeleton in the shared body and three chosen parts. An empty name stands for the slot's first part.
class MixSkin {
 public:
  static void Mixing(engine::Skeleton& skeleton, std::string_view headSkinName, std::string_view leftHandSkinName,
                     std::string_view rightHandSkinName);

  /// For a figure in a menu.
  static void MixingSkinGraphic(engine::Skeleton& skeleton, std::string_view head, std::string_view leftHand,
                                std::string_view rightHand) {
    Mixing(skeleton, head, leftHand, rightHand);
  }
  /// For a figure on the field.
  static void MixingSkinAnimation(engine::Skeleton& skeleton, std::string_view head, std::string_view leftHand,
                                  std::string_view rightHand) {
    Mixing(skeleton, head, leftHand, rightHand);
  }
};

}  // namespace quillmar
