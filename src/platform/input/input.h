#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

/// A finger on the screen during this frame. The left mouse button is touch 0. Positions are in canvas units, from the
/// bottom left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;
  Vec2 delta;  ///< The movement since the last frame.
  Vec2 start;  ///< Where the touch began.

  bool IsEnding() const { return phase == TouchPhase::kEnded || phase == TouchPhase::kCanceled; }
};

// clang-format off
enum class Key {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM,
  kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  kDigit0, kDigit1, kDigit2, kDigit3, kDigit4, kDigit5, kDigit6, kDigit7, kDigit8, kDigit9,
  kSpace, kEscape, kReturn, kBackspace, kDelete, kTab,
  kLeft, kRight, kUp, kDown, kHome, kEnd, kShift,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::kShift) + 1;

/// The key called "A", "7", "Space", "Escape" and so on, in any letter case.
std::optional<Key> KeyNamed(std::string_view name);

/// What a device, or a script that stands in for one, reports.
struct TouchEvent {
  enum class Kind { kDown, kMove, kUp, kCancel };
  Kind kind = Kind::kDown;
  int id = 0;
  Vec2 position;
};
struct HoverEvent {
  std::optional<Vec2> position;  ///< None when the mouse has left the window.
};
struct KeyEvent {
  Key key = Key::kSpace;
  bool down = true;  ///< Down again while held is the keyboard's auto-repeat.
};
struct TextEvent {
  std::string text;
};
struct WheelEvent {
  Vec2 notches;
};
using InputEvent = std::variant<TouchEvent, HoverEvent, KeyEvent, TextEvent, WheelEvent>;

/// The player's input as it stands during this frame. A touch is seen beginning in one frame and ending in a later
/// one, however short it was, and a press lasts until a physics step has seen it, or one frame while time stands
/// still. During a hold, Touches and the Key... questions read as idle.
class Input {
 public:
  /// In the order in which they began.
  static std::span<const Touch> Touches();
  /// Whether any touch began in this frame.
  static bool TouchBegan();
  /// Where the mouse is, pressed or not; none outside the window and on a touch screen.
  static std::optional<Vec2> Hover();
  /// The notches turned in this frame; y is positive away from the player.
  static Vec2 Wheel();

  static bool KeyHeld(Key key);
  /// Whether the key went down in this frame.
  static bool KeyPressed(Key key);
  static bool KeyReleased(Key key);

  /// The touches for the UI's event routing, which goes on during a hold.
  static std::span<const Touch> UiTouches();
  /// The UTF-8 text typed in this frame.
  static std::string_view TypedText();
  /// The keys that went down or auto-repeated in this frame. They come before the frame's typed text.
  static std::span<const Key> TypedKeys();
  /// While a text field has the keyboard, the Key... questions above read as idle.
  static void SetTextEntry(bool active);
  static bool IsTextEntry();

  /// The one place where input enters. It takes effect from the next frame on, in order.
  static void Inject(InputEvent event);
  /// Whether injected events are still waiting for their frame.
  static bool HasPending();
};

}  // namespace engine
