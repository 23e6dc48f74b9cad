#include "foundation/seam.h"

#include "platform/scene/scene.h"
#include "platform/text/wall_clock.h"

namespace vormeg::sdk {
namespace {

Seam StandAlone() { return Seam{.currentTimeMilisReal = engine::wall_clock::UnixMilliseconds}; }

/// What the layers above assigned went with their objects.
const bool kCleared = engine::Scene::WhenCleared([] { Seam::Get() = StandAlone(); });

}  // namespace

Seam& Seam::Get() {
  static Seam seam = StandAlone();
  return seam;
}

}  // namespace vormeg::sdk
