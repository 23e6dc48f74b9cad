#pragma once

#include "foundation/popups/base_popup.h"

namespace quillmar {

/// The cover behind which one screen gives way to another. Its show callback changes the screen, and its hide callback
/// runs when the new one is in view.
class PopupChangeScreen : public GamePlugins::BasePopup {
 public:
  /// Shows the battle screen behind a cover; `onUncovered` runs when the battle is ready and in view.
  static void CoverBattleStart(engine::Action onUncovered);

  /// It stays for `delayTime` seconds and, with `waitsForBattle`, until the battle is set up.
  void Initialize(float delayTime, bool waitsForBattle);

  void OnFrame() override;

 private:
  float timer = 0;
  bool isLoadGame = false, isDone = true;
};

}  // namespace quillmar
