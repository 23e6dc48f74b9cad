#pragma once

#include "battle/ai/unit_ai.h"
#include "battle/units/unit.h"
#include "platform/draw/sprite.h"

namespace engine {
class Animator;
class Graphic;
class SpriteRenderer;
}  // namespace engine

namespace quillmar {

/// What a side defends. It never moves or fights, earns a little gold and is immune to status effects.
class Statue : public Unit {
 public:
  void SetHealth(int newHealth);
  void SetupStatueColor(const Team& side);

  bool isPassiveIncomeEnabled = true;
  /// The turret, which its spell shows.
  engine::Ref<engine::Animator> towerPowerAnimator;
};

}  // namespace quillmar
