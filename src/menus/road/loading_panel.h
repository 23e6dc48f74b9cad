#pragma once

#include "foundation/popups/popup_manager.h"

namespace engine {
class Text;
}

namespace quillmar {

/// Says that something is loading, with running dots.
class LoadingPanel : public GamePlugins::SingletonPopup<LoadingPanel> {
 public:
  /// It stays until it is hidden.
  void Init();
  /// It closes by itself after `duration` seconds.
  void Initialized(float duration);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine RunDots();

  engine::Ref<engine::Text> loadingText;
};

}  // namespace quillmar
