#include <gtest/gtest.h>

#include "data/economy/owed_rewards.h"
#include "flow/popups/popup_endgame.h"
#include "foundation/popups/popup_manager.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

// The trio on the ribbon reads as a whole after a win and after a loss: a kneeling figure's shins lie on the ground,
// so its knees must clear the ribbon's edge, as a standing one's feet do.
TEST(EndPopup, BothTriosShowTheirKneesAboveTheRibbon) {
  testing_support::StartGameData();
  const auto popup = GamePlugins::PopupManager::ShowPopup<PopupEndgame>();
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    won ? popup->ShowPopupWin({}) : popup->ShowPopupLose();
    engine::Scene::RunFor(1.5f);
    const engine::Object& layout = *popup->object().Find(won ? "layoutWin" : "layoutLose");
    const float edge = layout.Find("Ribbon")->WorldBox().max.y;
    for (const char* name : {"Archer", "Swordsman", "Spearman"}) {
      const auto& figure = layout.Find(name)->Require<engine::Skeleton>();
      for (const char* knee : {"Leg_L2", "Leg_R2"})
        EXPECT_GT(figure.BoneWorldPosition(knee).y, edge) << name << " " << knee;
    }
  }
}

// The win is recorded in the frame that opens the popup, and its reward is paid a moment later.
TEST(EndPopup, AWinsRewardIsOwedFromTheFrameThatShowsItUntilItIsPaid) {
  testing_support::StartGameData();
  const auto popup = GamePlugins::PopupManager::ShowPopup<PopupEndgame>();
  popup->ShowPopupWin({{sdk::RES_type::GOLD, 300}, {sdk::RES_type::GEM, 4}});
  EXPECT_TRUE(OwedRewards::Any());
  EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GOLD), 0);
  engine::Scene::RunFor(1);
  EXPECT_FALSE(OwedRewards::Any());
  EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GOLD), 300);
  popup->Hide();
  engine::Scene::RunFor(1);
  EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GOLD), 300);
}

}  // namespace
}  // namespace quillmar
