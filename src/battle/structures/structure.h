#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// What statues and barricades share: a unit that is a picture with a hit box. It never moves or fights, and is immune
/// to status effects.
class Structure : public Unit {
 public:
  engine::Box HitBox() const;
  engine::Box RendererBounds() const override;
  void Poison(int /*amount*/) override {}
  void Burn() override {}
  void Slow() override {}
  void Freeze() override {}

  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Graphic> renderer;

 protected:
  /// Starts its steps and shows its picture.
  void Raise(Team* side);
  /// Makes the bar on the first call, and puts it above the hit box's centre at height `y`.
  void PlaceHealthBar(float y);
  void PlayCollapse(std::string_view sound) const;
};

}  // namespace quillmar
