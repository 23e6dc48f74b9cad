#pragma once

#include "foundation/popups/popup_manager.h"

namespace quillmar {

/// A pointing hand. It lifts one control above its dimming, so that nothing else can be pressed.
class PopupTutorial : public GamePlugins::SingletonPopup<PopupTutorial> {
 public:
  /// Puts back the control lifted before.
  void SetupTouch(engine::Object& target);
  /// Puts the lifted control back, if there is one.
  void RemoveTutorial();
  void Hide();

  void Describe(engine::Fields& fields) override;
  void OnLateFrame() override;

 private:
  void FollowPlaceholder();

  engine::Ref<engine::Object> hand, targetObject;
  /// An empty object that keeps the lifted control's place and rectangle.
  engine::Ref<engine::Object> placeholder;
};

}  // namespace quillmar
