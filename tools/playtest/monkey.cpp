/*
 * Makes one random gesture, types if a text field is then active, and pauses. Its choices all come
 * from the session's own stream, so a seed repeats them as long as the same controls are
 * reachable.
 */
#include "playtest/monkey.h"

#include "platform/draw/camera.h"
#include "platform/ui/inspect.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace engine;

// Each share ends where the next begins; keys take the rest.
constexpr float kControlTapsUpTo = 0.7f, kTapsUpTo = 0.8f, kDragsUpTo = 0.92f;
constexpr float kLongestGesture = 0.5f, kLongestPause = 0.5f;
constexpr Key kKeys[] = {Key::kEscape, Key::kReturn, Key::kBackspace, Key::kSpace, Key::kW,
                         Key::kA,      Key::kS,      Key::kD,         Key::kQ,     Key::kF};
constexpr const char* kTexts[] = {"a", "Zoë", " ", "42", "<\"{0}'>", "骑士"};

template <class List>
const auto& Pick(RandomStream& random, const List& list) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

Vec2 AnyPoint(RandomStream& random) { return Vec2{random.Value(), random.Value()} * ScreenSize(); }

}  // namespace

void MonkeyStep(Session& session) {
  RandomStream& random = session.random();
  const std::vector<ui::ControlInfo> controls = ui::ReachableControls();
  const float choice = random.Value(), seconds = random.Range(0.f, kLongestGesture);
  // With no control in reach, a roll below 0.7 falls through to a tap anywhere.
  if (choice < kControlTapsUpTo && !controls.empty()) {
    session.Tap(Pick(random, controls).box.centre());
  } else if (choice < kTapsUpTo) {
    session.Tap(AnyPoint(random));
  } else if (choice < kDragsUpTo) {
    // Drawn in its own statement because the order in which arguments are evaluated is
    // unspecified, and the two ends could otherwise swap between compilers.
    const Vec2 from = AnyPoint(random);
    session.Drag(from, AnyPoint(random), seconds);
  } else {
    session.Press(Pick(random, kKeys), seconds);
  }
  // Asked after the gesture, which may itself have opened or left a text field.
  if (Input::IsTextEntry()) session.Type(Pick(random, kTexts));
  session.Wait(random.Range(0.f, kLongestPause));
}

}  // namespace playtest
