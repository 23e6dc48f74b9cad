#pragma once

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// A button with one picture for on and one for off.
class ToggleButton : public engine::Component {
 public:
  void setEventBtn(engine::Action action);
  void setEnable(bool on);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Object> iconOn, iconOff;
  engine::Ref<engine::Button> button;
};

/// Stops the battle, unless it is ranked, and offers the ways out that its mode has.
class PopupPause : public GamePlugins::BasePopup {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LayOutButtons();
  void ToggleMusic();
  void ToggleEffects();

  engine::Ref<ToggleButton> btnMusic, btnSound;
  engine::Ref<engine::Button> restartButton, resumeButton, saveAndQuitButton, giveUpButton;
  engine::Ref<engine::Text> txtQuit, txtRestart;
};

}  // namespace quillmar
