#pragma once

#include "battle/ai/unit_ai.h"
#include "battle/structures/structure.h"
#include "platform/draw/sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace quillmar {

/// What a side defends. It earns a little gold, and stays in place with no health when it is destroyed. An
/// animator on its picture then gets the trigger "Death".
class Statue : public Structure {
 public:
  void SetHealth(int newHealth);
  void SetupStatueColor(const Team& side);

  void Init(Team* side) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void CreateHealthBar() override;

  void Describe(engine::Fields& fields) override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  float passiveIncomePerSecond = 1;
  int passiveIncomeAwardPeriod = 5;
  bool isPassiveIncomeEnabled = true;
  /// The turret, which its spell shows.
  engine::Ref<engine::Animator> towerPowerAnimator;

 protected:
  bool IsEarning() const;
  /// The player also sees the amount rise from `offset` above the statue.
  void Earn(int amount, engine::Name effect, engine::Vec2 offset);

 private:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Sprite blueStatue, redStatue;
  float lastPassiveIncomeTime = 0;
};

/// The player's statue, whose health and income follow its upgrade level. While it wears the sash it earns that income
/// in place of the plain one, and mends itself.
class MainStatue : public Statue {
 public:
  void SetupSkinSash() { isAllSameSkin = true; }

  void Init(Team* side) override;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnPhysicsStep() override;

 private:
  int passiveSashIncomeAwardPeriod = 10;
  int sashHealPeriod = 5;
  /// The gold of one award.
  int statuePassive = 0;
  /// It wears the sash.
  bool isAllSameSkin = false;
  float lastSashIncomeUpdate = 2;
  float lastSashHealTime = 1;
};

class StatueAi : public Ai {
 public:
  using Ai::Ai;
  void Update() override {}
};

}  // namespace quillmar
