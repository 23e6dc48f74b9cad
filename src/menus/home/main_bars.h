#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
}

namespace quillmar {

/// Whether the week of daily gifts is still running.
bool AreGiftDaysLeft();

/// The home screen's buttons for the army, the shop and the battles.
class MainBottomBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnUpgrade, btnShop, btnModes, btnBattleRanking;
};

/// The home screen's buttons for rewards.
class MainLeftBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnSpin, btnChest, btnQuest;
};

/// The home screen's mail button. A layout may repeat the gift and quest buttons here.
class MainRightBar : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnDailyGift, btnMail, btnQuest;
};

}  // namespace quillmar
