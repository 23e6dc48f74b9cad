#pragma once

#include "battle/ai/unit_ai.h"
#include "battle/battle_test.h"
#include "battle/control/user_interface.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {

/// A battle whose clock has run past every cooldown, with both sides on the attack.
class UnitTest : public BattleTest {
 protected:
  using enum UnitType;

  UnitTest() {
    RunFor(11);
    friends().Attack();
    enemies().Attack();
  }

  template <class Kind = Unit>
  Kind& Friend(UnitType type, float x, float y = Battlefield::kBandMiddle) {
    return dynamic_cast<Kind&>(field.Spawn(friends(), type, x, y));
  }
  /// Faces the player's side.
  template <class Kind = Unit>
  Kind& Enemy(UnitType type, float x, float y = Battlefield::kBandMiddle) {
    Unit& unit = field.Spawn(enemies(), type, x, y);
    unit.FaceDirection(-1);
    return dynamic_cast<Kind&>(unit);
  }
  /// Takes its will away; the unit itself steps on.
  void Idle(Unit& unit) const { unit.ai = std::make_unique<IdleAi>(unit); }
  static float Lost(const Unit& unit) { return unit.maxHealth - unit.health; }
  static std::string Clip(const Unit& unit) { return unit.CurrentEntry()->name().str(); }

 private:
  struct IdleAi : Ai {
    using Ai::Ai;
    void Update() override {}
  };
};

}  // namespace quillmar
