#pragma once

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace quillmar {

/// A statue's health in the top bar.
class Health : public engine::Component {
 public:
  void SetMaxHealth(int health);
  void UpdateHealth(int health);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> healthText;
  int maxHealth = 0, currHealth = 0;
};

/// A slider that shows how much of a total is done.
class ProgressBar : public engine::Component {
 public:
  void InitBar(float total);
  void UpdateProgress(float current);

  void Describe(engine::Fields& fields) override;

 private:
  /// Its own object's, unless the template names another.
  engine::Ref<engine::Slider> slider;
  float currentProgress = 0, totalProgress = 0;
};

/// Shows developers the campaign's difficulty, and hides itself from players.
class DifficultyDisplay : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Sprite normal, hard, insane;
};

}  // namespace quillmar
