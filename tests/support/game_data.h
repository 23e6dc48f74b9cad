#pragma once

#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"

namespace testing_support {

/// Wakes the foundation's and the data layer's managers with the real tables, on the preferences as they now are.
/// Destroying the returned object removes the data managers again.
inline engine::Object& StartGameData() {
  if (!engine::Scene::FindObject("Foundation")) engine::Prefab::Load("Managers/Foundation").Instantiate();
  return engine::Prefab::Load("Managers/Data").Instantiate();
}

}  // namespace testing_support
