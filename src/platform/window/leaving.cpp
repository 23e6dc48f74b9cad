#include "platform/window/leaving.h"

#include <utility>

#include "platform/scene/scene.h"

namespace engine::leaving {
namespace {

struct Leaving {
  Hold hold;
  bool asked = false;
  bool decided = false;
};

Leaving& TheLeaving() {
  static Leaving leaving;
  return leaving;
}

/// In a frame, so that a hold that asks the player builds its question as any other part of the game does.
void Consider() {
  Leaving& leaving = TheLeaving();
  if (!std::exchange(leaving.asked, false) || leaving.decided) return;
  if (!leaving.hold || leaving.hold()) leaving.decided = true;
}

const bool kHooked = Scene::AtStage(Stage::kInput, Consider);
const bool kCleared = Scene::WhenCleared([] { TheLeaving() = Leaving(); });

}  // namespace

void SetHold(Hold hold) { TheLeaving().hold = std::move(hold); }
void Ask() { TheLeaving().asked = true; }
void Go() { TheLeaving().decided = true; }
bool Asked() { return TheLeaving().asked; }
bool Decided() { return TheLeaving().decided; }

}  // namespace engine::leaving
