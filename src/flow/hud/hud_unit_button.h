#pragma once

#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// Shows on a training button how many of its kind are queued, and how far the next one is.
class HudUnitButton : public engine::Component {
 public:
  /// Takes back the newest order of its kind.
  void CancelButton() const;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnFrame() override;

  engine::Ref<engine::Button> cancelButton;
  engine::Ref<engine::Text> cost;

 private:
  void ShowQueue(bool isShown);

  engine::Ref<engine::Image> buildTimer;
  /// Its parent is the badge, which is shown and hidden with it.
  engine::Ref<engine::Text> queueCount;
  UnitType unitType = UnitType::MINER;
  bool hasLoadedUnitTypeBuildTime = false;
  int numToShow = 0;
};

}  // namespace quillmar
