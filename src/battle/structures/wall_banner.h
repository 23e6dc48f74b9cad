#pragma once

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace quillmar {

/// The picture on a wall that shows whose it is.
class WallBanner : public engine::Component {
 public:
  void Show(bool isFriendly);

  void Describe(engine::Fields& fields) override { fields("blue", blue)("red", red); }

 private:
  engine::Sprite blue, red;
};

}  // namespace quillmar
