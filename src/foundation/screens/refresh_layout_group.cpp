/*
 * Waits `delay` seconds in a routine after each enable and then rebuilds the object's LayoutGroup,
 * unless refreshOnEnable is off.
 */
#include "foundation/screens/refresh_layout_group.h"

#include "platform/ui/layout.h"

namespace GamePlugins {
namespace {

const bool kRegistered = engine::Register<RefreshLayoutGroup>();

}  // namespace

void RefreshLayoutGroup::OnEnable() {
  if (refreshOnEnable) StartRoutine(RefreshLater());
}

engine::Routine RefreshLayoutGroup::RefreshLater() {
  co_await engine::Seconds(delay);
  object().Require<engine::LayoutGroup>().Rebuild();
}

}  // namespace GamePlugins
