/*
 * Follows each ordinary Ai update with a request to summon, and replaces the agro and strike tests
 * with gap checks that take no account of rows.
 */
#include "battle/ai/zadazodo_ai.h"

#include "battle/units/zadazodo.h"

namespace quillmar {

ZadazodoAi::ZadazodoAi(Zadazodo& owner) : Ai(owner), zadazodo(owner) {}

void ZadazodoAi::Update() {
  Ai::Update();
  zadazodo.CastSummon();
}

bool ZadazodoAi::InAgroRange(const Unit* other) {
  return other && !NeedsToRunAway() && GapTo(*other) < unit.attackRange;
}

bool ZadazodoAi::CanAttack(const Unit* other) {
  // Column 1 is the second line and has a range of its own.
  const float reach = colInFormation == 1 ? unit.attackRangeSecondLine : unit.attackRange;
  return other && !NeedsToRunAway() && GapTo(*other) < kStrikingShare * reach;
}

}  // namespace quillmar
