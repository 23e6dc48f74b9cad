#include "platform/scene/time.h"

#include "platform/core/math.h"

namespace engine {
namespace {

constexpr double kStep = 0.02;
/// Keeps a step that is due exactly now from slipping to the next frame through rounding.
constexpr double kSlack = 1e-7;

}  // namespace

float Time::PhysicsFraction() {
  return Clamp01(static_cast<float>(scaled / kStep - static_cast<double>(physicsSteps)));
}

void Time::BeginFrame() {
  const double length = IsHeld() ? 0 : scale / 60.0;
  ++frame;
  scaled += length;
  now = static_cast<float>(scaled);
  delta = frameDelta = static_cast<float>(length);
}

void Time::Restart() {
  frame = physicsSteps = 0;
  scaled = 0;
  now = delta = frameDelta = 0;
  scale = 1;
}

bool Time::NextPhysicsStep() {
  const double next = static_cast<double>(physicsSteps + 1) * kStep;
  const bool due = next <= scaled + kSlack;
  if (due) ++physicsSteps;
  now = static_cast<float>(due ? next : scaled);
  delta = due ? kPhysicsStepSeconds : frameDelta;
  return due;
}

}  // namespace engine
