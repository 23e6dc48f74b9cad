#pragma once

#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace quillmar {

/// Counts the gems of a win up.
class WinMenu : public engine::Component {
 public:
  void UpdateGems(int gemReward);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine CountUp(int gemReward);
  void ShowGems(int gems);

  engine::Ref<engine::Text> gemsText, gemsEndlessText;
};

/// Shows the level's hint after a defeat, or in the tournament a taunt of the winner.
class DefeatMenu : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 private:
  engine::Ref<engine::Text> description;
};

}  // namespace quillmar
