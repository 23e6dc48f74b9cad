#pragma once

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// Growing dots while an opponent is being looked for.
class PopupMatchFinding : public GamePlugins::BasePopup {
 public:
  /// The popup stays until this is cleared and `waitingTime` has run out.
  bool isGettingOpponent = false;
  float waitingTime = 0;
  float delayTimeSetDots = 0;

  void Initialize();
  void Close() { Hide(); }
  void SetDots();
  void ShowMatchMaking() { Hide(); }

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Text> txtDots;
  engine::Ref<engine::Button> btnClose;
};

}  // namespace quillmar
