#pragma once

#include <functional>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace quillmar {

/// The switches for music, effects and vibration, and the way to rate the game.
class PopupSetting : public GamePlugins::BasePopup {
 public:
  /// One switch.
  struct SettingButton {
    engine::Ref<engine::Button> btn;
    /// Shown while it is off.
    engine::Ref<engine::Image> disableImage;
    std::function<void(bool)> callback;
    bool isEnabled = false;

    void Initialize(bool isOn, std::function<void(bool)> onChanged);
    void OnClick();
    void Describe(engine::Fields& fields);
  };

  static void OnRateUsClick();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnRateUs;
  SettingButton btnMusic, btnSound, btnVibrate;
};

}  // namespace quillmar
