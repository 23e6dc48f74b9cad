#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class TournamentMenu;

/// Counts down to the next tournament, and offers to buy the wait off.
class TournamentWaitTimer : public engine::Component {
 public:
  void InfoClick();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override { OnFrame(); }
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<TournamentMenu> tournamentMenu;
  engine::Ref<engine::Text> hoursText, minutesText, gemsToSkipText;
  engine::Ref<engine::Object> waitBoard, readyToStartBoard, infoObject, barTransform;
  engine::Ref<engine::Button> readyButton, waitingButton, infoButton;
};

}  // namespace quillmar
