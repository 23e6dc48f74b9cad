#pragma once

#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// Shows on a training button how many of its kind are queued, how far the next one is, and whether the side can pay
/// for one now.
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
  /// Its bool "dimmed" is set each frame.
  engine::Ref<engine::Animator> look;
  /// Its parent is the badge, which is shown and hidden with it.
  engine::Ref<engine::Text> queueCount;
  UnitType unitType = UnitType::MINER;
  bool hasLoadedUnitTypeBuildTime = false;
  int numToShow = 0;
};

}  // namespace quillmar
