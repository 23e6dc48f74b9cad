#pragma once

#include "flow/levels/level.h"

namespace quillmar {

class Hud;

/// What the levels that direct the player step by step have in common.
class ScriptedLevel : public Level {
 protected:
  /// Long enough to hold the arrow on screen from one step to the next.
  static constexpr float kArrowHold = 0.1f;

  static Team& friends();
  static Team& enemies();
  static Hud& hud();

  /// The camera positions that show the two ends of the field.
  static float LeftmostView();
  static float RightmostView();

  static void PointAt(const engine::Object& control, float distance, float timeToLive = kArrowHold);
  /// Ends the player's direct control of a unit.
  static void ReleaseUnit();
  /// Moves the time scale that share of the way to `target`. It never reaches 0, which would read as a pause.
  static void EaseTimeScale(float target, float share);

  /// Called from the level's per-frame step: a press on a HUD control that the lesson has locked repeats the message
  /// shown, and makes the current step ask for what it waits for now rather than later.
  void WatchLockedPresses();
  bool HasPressedLockedControl() const { return hasPressedLocked; }
  /// Whether a step's question is due: `seconds` into the step, or at once after a press on a locked control.
  bool IsTimeToAsk(float timeInStep, float seconds) const { return timeInStep > seconds || hasPressedLocked; }
  /// For a new step.
  void ForgetLockedPresses() { hasPressedLocked = false; }

  /// The action lasts as long as this level.
  void BindSkipButton(const engine::Action& skip);
  /// Leaves the HUD, which later battles use too, as the script found it.
  void ClearPrompts();

 private:
  bool hasPressedLocked = false;
};

}  // namespace quillmar
