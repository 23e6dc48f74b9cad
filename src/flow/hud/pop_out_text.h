#pragma once

#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {
class Text;
}

namespace quillmar {

/// A warning that rises and fades.
class PopOutText : public engine::Component {
 public:
  /// Remembers where it rises from, and hides it.
  void InitEff();
  /// Stops it and puts it back at the start.
  void ResetEff();
  void StartEff();
  void EndEff() { object().SetActive(false); }
  /// Hides it at once, back at the start, wherever it was.
  void Cancel();

  void Describe(engine::Fields& fields) override;

 private:
  float timeFade = 0.5f, timeChangeHeight = 1;
  /// In canvas units; the default is one unit of the world.
  float heightChange = 72;
  float positionStartY = 0;
  engine::Ref<engine::Text> tmp;
  engine::Tween seq;
};

}  // namespace quillmar
