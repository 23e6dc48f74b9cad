/*
 * Translates SDL events into the engine's input events. Mouse and fingers both become touches,
 * told apart by number, and their positions pass through toCanvas as fractions of the window. A
 * finger keeps its number in touchIds from down to up.
 */
#include "platform/window/device_input.h"

#include "platform/input/input.h"

namespace engine {
namespace {

// Fingers are numbered from 1, because lastTouchId is raised before use, so none shares the
// mouse's number.
constexpr int kMouseTouch = 0;

/// Keys go by their place on the keyboard, so that W, A, S and D lie together in every layout.
std::optional<Key> KeyAt(SDL_Scancode code) {
  if (code == SDL_SCANCODE_LSHIFT || code == SDL_SCANCODE_RSHIFT) return Key::kShift;
  if (code == SDL_SCANCODE_KP_ENTER) return Key::kReturn;
  if (code == SDL_SCANCODE_AC_BACK) return Key::kEscape;
  return KeyNamed(SDL_GetScancodeName(code));
}

}  // namespace

void DeviceInput::Forward(const SDL_Event& event) {
  using Kind = TouchEvent::Kind;
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const Vec2 position = MousePosition(event.motion.x, event.motion.y);
      Input::Inject(HoverEvent{position});
      // Without the left button held, a motion only hovers.
      if (event.motion.state & SDL_BUTTON_LMASK) Input::Inject(TouchEvent{Kind::kMove, kMouseTouch, position});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      Input::Inject(TouchEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::kDown : Kind::kUp, kMouseTouch,
                               MousePosition(event.button.x, event.button.y)});
      break;
    case SDL_MOUSEWHEEL:
      Input::Inject(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      ForwardFinger(event.tfinger);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyAt(event.key.keysym.scancode)) Input::Inject(KeyEvent{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT:
      Input::Inject(TextEvent{event.text.text});
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Inject(HoverEvent{});
      break;
  }
}

Vec2 DeviceInput::MousePosition(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(&window, &width, &height);
  // SDL gives mouse positions in window units, so x 640 in a window 1280 wide becomes 0.5. Finger
  // positions arrive as fractions already.
  return toCanvas({static_cast<float>(x) / width, static_cast<float>(y) / height});
}

void DeviceInput::ForwardFinger(const SDL_TouchFingerEvent& event) {
  using Kind = TouchEvent::Kind;
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad moves the mouse.
  const Kind kind = event.type == SDL_FINGERDOWN ? Kind::kDown : event.type == SDL_FINGERUP ? Kind::kUp : Kind::kMove;
  // Each press gets a fresh number, even if SDL uses a finger's id again.
  if (kind == Kind::kDown) touchIds[event.fingerId] = ++lastTouchId;
  const auto found = touchIds.find(event.fingerId);
  // A move or lift whose press was not forwarded is dropped.
  if (found == touchIds.end()) return;
  Input::Inject(TouchEvent{kind, found->second, toCanvas({event.x, event.y})});
  // Only after the event is sent, which still reads the number from this entry.
  if (kind == Kind::kUp) touchIds.erase(found);
}

}  // namespace engine
