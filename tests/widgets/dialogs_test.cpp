/*
 * Checks that a dialog runs only the callbacks it should, and that a debug prefab gives gems only
 * while the developer setting is on. Each test starts the game data before it loads or shows
 * anything.
 */
#include <gtest/gtest.h>

#include "foundation/popups/popup_manager.h"
#include "foundation/prefs/game_res.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "support/game_data.h"
#include "widgets/are_you_sure.h"
#include "widgets/popup_notification.h"

namespace quillmar {
namespace {

TEST(AreYouSure, RunsOnlyTheLatestCallbacks) {
  testing_support::StartGameData();
  auto& panel = engine::Prefab::Load("Widgets/AreYouSure").Instantiate<AreYouSure>();
  std::string heard;
  // Both callbacks append, so a first one that still ran would show in `heard` beside the second.
  panel.Show([&] { heard += "first"; }, {});
  panel.Show([&] { heard += "second"; }, {});
  panel.object().Find("yesButton")->Require<engine::Button>().Click();
  EXPECT_EQ(heard, "second");
  EXPECT_FALSE(panel.object().activeSelf());
}

TEST(PopupNotification, ClosesWithoutAnAnswer) {
  testing_support::StartGameData();
  const auto popup = GamePlugins::PopupManager::ShowPopup<PopupNotification>();
  // Passed for both answers, so a close that ran either would fail the test.
  const auto unwanted = [] { ADD_FAILURE(); };
  popup->Initialized("Title", "Question", unwanted, unwanted);
  popup->OnClickClose();
  EXPECT_FALSE(popup->isShowed());
}

TEST(DeveloperAids, GiveNothingToAPlayer) {
  testing_support::StartGameData();
  // False comes first, so its zero is read before this test grants a developer anything.
  for (const bool developer : {false, true}) {
    engine::settings::Set("developer", developer);
    engine::Prefab::Load("Debug/Riches").Instantiate();
    engine::Scene::RunFrame();
    EXPECT_EQ(sdk::GameRes::getRes(sdk::RES_type::GEM), developer ? 5'010'000 : 0);
  }
}

}  // namespace
}  // namespace quillmar
