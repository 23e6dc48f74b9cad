/*
 * Drives the profile badge, the profile and name popups and the mailbox through their prefabs, and
 * reads the results from the labels and objects they show. Each test starts the game data, changes
 * a manager or calls a popup, and runs the scene where a count or a layout needs time to settle.
 */
#include <gtest/gtest.h>

#include "data/profile/profile_manager.h"
#include "data/ranked/pvp_manager.h"
#include "data/units/team_manager.h"
#include "foundation/popups/popup_manager.h"
#include "menus/mail/popup_mail.h"
#include "menus/profile/popup_input_name.h"
#include "menus/profile/popup_profile.h"
#include "menus/profile/profile_unit_ui.h"
#include "menus/profile/user_info_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

// The path must name an object that exists under the view, because the result of Find is
// dereferenced directly.
std::string TextOf(const engine::Component& view, std::string_view path) {
  return view.object().Find(path)->Require<engine::Text>().text();
}

TEST(Badge, CatchesUpWhenEnabledAndCountsToTheLatestPower) {
  testing_support::StartGameData();
  auto& badge = engine::Prefab::Load("Profile/Badge").Instantiate<UserInfoUI>();
  // The name changes while the badge is hidden, so the badge has to read it again when it is
  // shown.
  badge.Hide();
  ProfileManager::ChangeName("Wren");
  badge.Show();
  EXPECT_EQ(TextOf(badge, "txtName"), "Wren");

  UserInfoUI::OnChangeTeamPower.Raise(90'000);
  engine::Scene::RunFor(0.2f);
  // The second power arrives 0.2 seconds into the count towards 90,000. The label must still
  // settle on 70, so a new value replaces the running count, also downwards.
  UserInfoUI::OnChangeTeamPower.Raise(70);
  engine::Scene::RunFor(1.1f);
  EXPECT_EQ(TextOf(badge, "txtTeamPower"), "70");
}

TEST(Profile, GradesTheWinRateAndKeepsOneCardForEachKind) {
  testing_support::StartGameData();
  const auto profile = PopupManager::ShowPopup<PopupProfile>();
  // No matches at all must give 0 and not a division by zero. One win in five is 20 and red, one
  // in four is 25 and already yellow, three in four is 75 and green.
  for (const auto& [wins, matches, shown] :
       {std::tuple{0, 0, "#FDE3A0>0<"}, {1, 5, "#FF0000>20<"}, {1, 4, "#FFEB04>25<"}, {3, 4, "#00FF00>75<"}}) {
    PvpManager::SetPvPTotalWinMatches(wins);
    PvpManager::SetPvPTotalMatches(matches);
    // Filling the same popup again for each case must not pile up unit cards, which the count
    // after the loop checks.
    profile->Initialize();
    EXPECT_NE(TextOf(*profile, "WinRate/label").find(shown), std::string::npos) << shown;
  }
  EXPECT_EQ(profile->object().GetAllInChildren<ProfileUnitUI>().size(), TeamManager::DefaultUnits.size());
}

TEST(Profile, AcceptsFourToTwelvePlainCharacters) {
  testing_support::StartGameData();
  const auto popup = PopupManager::ShowPopup<PopupInputName>();
  // Lengths 3 and 13 fail where 4 and 12 pass. Spaces count as plain characters, even four of them
  // alone, while the letter ë does not.
  for (const auto& [name, valid] : {std::pair{"abc", false},
                                    {"a_-9", true},
                                    {"    ", true},
                                    {"abcdefghijkl", true},
                                    {"abcdefghijklm", false},
                                    {"ab@d", false},
                                    {"Zoë Q", false}}) {
    popup->ValidateName(name);
    EXPECT_EQ(popup->object().Find("btnConfirm")->activeSelf(), valid) << name;
    EXPECT_EQ(TextOf(*popup, "txtWarning").empty(), valid) << name;
  }
}

TEST(Mailbox, ReachesEveryMailAndMakesRoomForRewards) {
  testing_support::StartGameData();
  std::vector<Mail> mails;
  for (int i = 0; i < 30; ++i) mails.emplace_back("Title", "Letter " + std::to_string(i), std::vector<ResInfo>{});
  // Only the last mail carries a gift, so the viewport must shrink for Mail29 and regain its full
  // height for Mail0.
  mails.back().listGift.emplace_back(sdk::RES_type::GOLD, 50);
  const auto popup = PopupManager::ShowPopup<PopupMail>();
  popup->updateListMail(mails);
  engine::Scene::RunFor(1);
  const engine::Object& viewport = *popup->object().Find("viewportMail");
  const float whole = viewport.size().y;

  popup->object().Find("Mail29")->Require<engine::Button>().Click();
  EXPECT_EQ(TextOf(*popup, "txtMail"), "Letter 29");
  EXPECT_LT(viewport.size().y, whole);
  popup->object().Find("Mail0")->Require<engine::Button>().Click();
  EXPECT_EQ(viewport.size().y, whole);
}

}  // namespace
}  // namespace quillmar
