/*
 * Drives the chapter map, the raid result and the search for an opponent as a player would, with
 * clicks, held buttons and passing time. Popups are opened through PopupManager, and game time is
 * run on to let their animations end before texts and pieces are read. What is compared is mainly
 * the text on screen, against the chapter data where that exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/profile/profile_manager.h"
#include "data/ranked/chapter_manager.h"
#include "menus/chapters/chapter_info_ui.h"
#include "menus/chapters/popup_battle_end.h"
#include "menus/chapters/popup_select_chapter.h"
#include "menus/chapters/section_info_ui.h"
#include "menus/ranked/popup_match_finding.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using engine::Scene;
using GamePlugins::PopupManager;

class Chapters : public testing::Test {
 protected:
  void SetUp() override { testing_support::StartGameData(); }

  // The object must exist, as the result of Find is not checked, and the reference is good only
  // while its text component lives.
  static const std::string& TextOf(const engine::Component& owner, std::string_view name) {
    return owner.object().Find(name)->GetInChildren<engine::Text>(true)->text();
  }
};

TEST_F(Chapters, BrowsingMovesOneChapterAtATimeAndThePiecesStayOnTheMap) {
  ProfileManager::SetChapterIndex(1);
  const auto popup = PopupManager::ShowPopup<PopupSelectChapter>();
  popup->Initialize();
  popup->PreviousChapter();
  // The second press falls into the move begun by the first and is ignored. That is why the loop
  // below, pressing twice each round, advances by one from chapter 0.
  popup->PreviousChapter();
  Scene::RunFor(1);
  EXPECT_THAT(popup->GetChapter().sections, testing::Each(testing::Field(&Section::isCompleted, true)));

  for (int index = 1; index <= 20; ++index) {
    popup->NextChapter();
    popup->NextChapter();
    Scene::RunFor(1);
    ASSERT_EQ(TextOf(*popup, "Center/Plate/txtChapterName"), ChapterManager::GetChapterName(index));
    const auto pieces = popup->object().GetAllInChildren<SectionInfoUI>();
    // An exact count also shows that the pieces of the chapter just left are gone.
    ASSERT_EQ(std::ssize(pieces), ChapterManager::GetTotalSectionsOfChapter(index));
    const engine::Box window = popup->object().Find("Window")->WorldBox();
    for (const SectionInfoUI* piece : pieces) EXPECT_TRUE(window.Contains(piece->object().position().xy()));
  }
}

TEST_F(Chapters, RaidedPointsArePouredInWhileTheButtonIsHeld) {
  const auto popup = PopupManager::ShowPopup<PopupBattleEnd>();
  popup->Initialize();
  popup->opponentChapterInfo->Initialize(ChapterManager::GetChapter(3));
  Scene::RunFor(1);
  popup->opponentChapterInfo->object().GetInChildren<SectionInfoUI>()->object().Require<engine::Button>().Click();
  Scene::RunFor(1);
  const auto left = [&] { return engine::ParseInt(TextOf(*popup, "txtEarnPoint")).value(); };
  const int earned = left();
  EXPECT_THAT(earned, testing::AllOf(testing::Ge(150), testing::Le(249)));

  auto& button = popup->object().Find("buildEventTrigger")->Require<engine::PointerEvents>();
  button.OnPointerDown({});
  Scene::RunFrame();
  button.OnPointerUp({});
  Scene::RunFor(1);
  // A press of a single frame pours 5 points, and the second after the release takes no more.
  EXPECT_EQ(left(), earned - 5);
  button.OnPointerDown({});
  Scene::RunFor(2);
  // The earned sum need not be a multiple of 5, so the last step takes what is left and stops at
  // 0.
  EXPECT_EQ(left(), 0);
}

TEST(MatchFinding, TheDotsGoRoundUntilAnOpponentIsFound) {
  testing_support::StartGameData();
  const auto popup = PopupManager::ShowPopup<PopupMatchFinding>();
  popup->Initialize();
  // Moves the readings to 0.2, 0.7, 1.2 seconds and so on, away from the half-second marks where
  // the dots change. After four dots they begin again at one.
  Scene::RunFor(0.2f);
  for (const char* dots : {".", "..", "...", "....", "."}) {
    EXPECT_EQ(popup->object().Find("txtDots")->Require<engine::Text>().text(), dots);
    Scene::RunFor(0.5f);
  }
  Scene::RunFor(5);
  ASSERT_TRUE(popup);
  // Time alone did not close the popup; clearing this flag does, and the handle then turns false
  // because the popup is gone.
  popup->isGettingOpponent = false;
  Scene::RunFor(1);
  EXPECT_FALSE(popup);
}

}  // namespace
}  // namespace quillmar
