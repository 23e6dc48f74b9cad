#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace engine {
struct Touch;
}

namespace quillmar {

class Team;
class Unit;

/// The player's direct control of one unit: it turns taps into a selection, shows that unit's controls, lets the camera
/// follow it and places both sides' selection stars.
class UserInterface : public engine::Component {
 public:
  /// The tag of the battlefield's scroll view: a touch on it, or below it, is a touch on the field.
  static constexpr std::string_view kBattlefieldTag = "Battlefield";

  static inline engine::Ref<UserInterface> instance;

  /// The unit under the player's control; none also without a battle.
  static Unit* ControlledUnit() { return instance ? instance->unitSelected.get() : nullptr; }
  /// Whether the touch began on a control of the HUD.
  static bool WasJustADamnedButton(const engine::Touch& touch);

  Unit* UnitSelected() const { return unitSelected; }
  /// Also selects it for the friendly side.
  void SetUnitSelected(Unit* unit);
  void DeselectUnit() { SetUnitSelected(nullptr); }
  /// Selects the friendly unit nearest to the touch that is ending, if one is near enough.
  void CheckForTouchOnUnit();
  /// A touch on the field has ended: a second one soon after moves control to the unit there, or gives it up. The
  /// component sees these touches itself, so the scroll view needs no binding.
  void PointerUpOnScrollView();
  static void UpdateStar(engine::Object& star, const Team& team);

  void Listen(engine::Messages& messages) override;
  void OnWake() override { instance = this; }
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;

  /// Write it with `SetUnitSelected`.
  engine::Ref<Unit> unitSelected;
  /// While set, the joystick's knob does not ease back to rest.
  bool isJoystickTouch = false;
  bool isUnitSelectionEnabled = true;
  /// When off, every touch counts as one on the HUD.
  bool isCameraMovementEnabled = true;

 private:
  void UpdateTouches();
  void WatchForDoubleTap();
  void EaseJoystickBack() const;

  bool isScreenMoveSwipe = false;
  bool isNonUiTouch = false;
  float lastTapTime = 0;
};

}  // namespace quillmar
