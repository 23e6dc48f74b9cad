/*
 * Adds a skin to the shared enlisting, and sets the body's drag from guard, orders and stun.
 */
#include "battle/units/minion.h"

#include "platform/physics/body.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Minion>();

}  // namespace

void Minion::Init(Team* side) {
  Unit::Init(side);
  SetUnitSkin();
}

void Minion::UpdateDrag() { rigidbody2d->drag = DragForState(DragWhileRunning(runningDrag)); }

}  // namespace quillmar
