/*
 * Gathers input events in a queue and turns them, once a frame, into touches, keys, text and wheel
 * that stay fixed until the next frame. Inject appends; BeginFrame clears what belonged to the
 * last frame and then takes events until one has to wait. A press is kept from ending before a
 * physics step has seen it, however quickly the finger or key came up. The game's queries go
 * silent while time is held, and those for keys also during text entry, while the Ui and Typed
 * queries still answer.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <set>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

/// In frames shorter than this the next physics step is too far off for a press to wait for.
constexpr float kStandingStill = kFrameSeconds / 10;

using KeySet = std::bitset<kKeyCount>;

/// Turns the queue of events into the state of one frame. Each Take answers false for an event that must wait for a
/// later frame, and the events behind it wait with it.
struct InputState {
  void BeginFrame() {
    hold = Time::IsHeld();
    // Touches that ended stayed for one frame so that their last phase could be read. They go
    // before the phases are reset, which would make them look alive again.
    std::erase_if(touches, [](const Touch& touch) { return touch.IsEnding(); });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::kStationary;
      touch.delta = {};
    }
    // With time all but standing still, a release would otherwise wait for a physics step that may
    // be long in coming.
    if (Time::Delta() < kStandingStill) MarkSeen();
    pressed.reset();
    released.reset();
    typedKeys.clear();
    typedText.clear();
    wheel = {};
    // Stops at the first event refused and leaves it at the front, so that events are not taken
    // out of order.
    while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front())) {
      queue.pop_front();
    }
  }

  void MarkSeen() {
    unseenTouches.clear();
    unseenKeys.reset();
  }

  bool Take(const TouchEvent& event) {
    using Kind = TouchEvent::Kind;
    const auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == event.id; });
    if (touch == touches.end()) {
      // A move or lift of a touch that is not known, such as one whose start was cleared with the
      // scene, is used up without effect.
      if (event.kind != Kind::kDown) return true;
      touches.push_back({.id = event.id, .position = event.position, .start = event.position});
      unseenTouches.insert(event.id);
      return true;
    }
    const bool lifts = event.kind == Kind::kUp || event.kind == Kind::kCancel;
    // A touch that began or ended in this frame keeps that phase for the whole frame. Its next
    // event waits, even a new touch under the same id.
    if (touch->phase == TouchPhase::kBegan || touch->IsEnding()) return false;
    // The lift waits until MarkSeen has run, so that a quick tap is still down in a physics step.
    if (lifts && unseenTouches.contains(event.id)) return false;

    if (event.position != touch->position) touch->phase = TouchPhase::kMoved;
    // Adds up over the frame: moves from (0, 0) to (3, 0) and on to (5, 0) leave a delta of (5,
    // 0).
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    // Comes after the move is applied, so that a lift at a new place ends there and is not
    // reported as kMoved.
    if (lifts) touch->phase = event.kind == Kind::kUp ? TouchPhase::kEnded : TouchPhase::kCanceled;
    return true;
  }

  bool Take(const KeyEvent& event) {
    const auto key = static_cast<std::size_t>(event.key);
    if (!event.down) {
      if (unseenKeys[key]) return false;
      if (held[key]) released.set(key);
      held.reset(key);
      return true;
    }
    // A key released in this frame is pressed again only in the next. A key that follows text
    // waits too, since keys and text are kept apart and their order within a frame would be lost:
    // backspace typed after "a" must not seem to come before it.
    if (released[key] || !typedText.empty()) return false;
    // Repeats of a held key are listed here as well, but do not count as pressed again.
    typedKeys.push_back(event.key);
    if (!held[key]) {
      held.set(key);
      pressed.set(key);
      // During text entry the game does not see keys, so there is no press whose release must
      // wait.
      if (!textEntry) unseenKeys.set(key);
    }
    return true;
  }

  bool Take(const HoverEvent& event) {
    hover = event.position;
    return true;
  }

  bool Take(const TextEvent& event) {
    typedText += event.text;
    return true;
  }

  bool Take(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool GameSees(const KeySet& keys, Key key) const { return !hold && !textEntry && keys[static_cast<int>(key)]; }

  std::deque<InputEvent> queue;
  std::vector<Touch> touches;
  std::set<int> unseenTouches;
  KeySet held, pressed, released, unseenKeys;
  std::vector<Key> typedKeys;
  std::string typedText;
  std::optional<Vec2> hover;
  Vec2 wheel;
  bool hold = false;
  bool textEntry = false;
};

InputState& State() {
  static InputState state;
  return state;
}

const bool kHooked = Scene::AtStage(Stage::kInput, [] { State().BeginFrame(); }) &&
                     Scene::AtStage(Stage::kPhysicsStepEnd, [] { State().MarkSeen(); }) &&
                     Scene::WhenCleared([] { State() = InputState{}; });

Key After(Key first, std::ptrdiff_t steps) { return static_cast<Key>(static_cast<int>(first) + steps); }

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  // Must follow the order of Key from kSpace on, because a name's index is its distance from
  // kSpace: "tab" is at index 5 and becomes kSpace + 5.
  constexpr std::array<std::string_view, kKeyCount - static_cast<int>(Key::kSpace)> kFromSpaceOn{
      "space", "escape", "return", "backspace", "delete", "tab", "left", "right", "up", "down", "home", "end", "shift"};
  const std::string lower = ToLower(name);
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return After(Key::kA, lower[0] - 'a');
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return After(Key::kDigit0, lower[0] - '0');
  const auto found = std::find(kFromSpaceOn.begin(), kFromSpaceOn.end(), lower);
  if (found == kFromSpaceOn.end()) return std::nullopt;
  return After(Key::kSpace, found - kFromSpaceOn.begin());
}

std::span<const Touch> Input::Touches() { return State().hold ? std::span<const Touch>() : UiTouches(); }

bool Input::TouchBegan() {
  const std::span<const Touch> touches = Touches();
  return std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::kBegan; });
}

std::optional<Vec2> Input::Hover() { return State().hover; }
Vec2 Input::Wheel() { return State().wheel; }
bool Input::KeyHeld(Key key) { return State().GameSees(State().held, key); }
bool Input::KeyPressed(Key key) { return State().GameSees(State().pressed, key); }
bool Input::KeyReleased(Key key) { return State().GameSees(State().released, key); }
// The span points into the state itself, so it must not be kept past the next BeginFrame or the
// clearing of the scene.
std::span<const Touch> Input::UiTouches() { return State().touches; }
std::string_view Input::TypedText() { return State().typedText; }
std::span<const Key> Input::TypedKeys() { return State().typedKeys; }
bool Input::IsTextEntry() { return State().textEntry; }
void Input::Inject(InputEvent event) { State().queue.push_back(std::move(event)); }
bool Input::HasPending() { return !State().queue.empty(); }

void Input::SetTextEntry(bool active) {
  // The key that ends the entry was meant for the field, and must not also close the popup around it.
  if (State().textEntry) State().pressed.reset();
  State().textEntry = active;
}

}  // namespace engine
