#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace engine {

/// An upright box on its object, with or without a body. A `trigger` reports the plain colliders it runs into, however
/// fast it flies.
class Collider : public Component {
 public:
  Vec2 size{1, 1}, offset;
  bool trigger = false;
  /// Raised after a physics step for each collider that this trigger began to touch, the nearest along its way first.
  Event<Collider&> entered;

  /// In the world. Valid at any time, also while disabled.
  Box Bounds() const { return object().WorldMatrix() * Box::Around(offset, size); }

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  std::vector<Ref<Collider>> touching;
  Box sweptFrom;
};

}  // namespace engine
