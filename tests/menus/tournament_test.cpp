/*
 * Checks how tournament prices are paid and what the ladder and the menu show. The ladder tests
 * first bring TournamentData to the wanted round, then open the menu, and count the cards by the
 * state of their animators while the scene plays the replay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/tournament/tournament_data.h"
#include "foundation/screens/screen_manager.h"
#include "menus/tournament/tournament_gems.h"
#include "menus/tournament/tournament_ladder.h"
#include "menus/tournament/tournament_menu.h"
#include "platform/tween/animator.h"
#include "platform/ui/image.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using engine::Scene;
using testing::ElementsAre;

class Tournament : public testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartGameData();
    ShopData::Load();
    TournamentData::Load();
  }

  static void OpenLadderAfterWins(int wins) {
    TournamentData::StartTournament(0);
    // The wins are recorded before the menu opens, so the ladder finds the last result still
    // waiting to be replayed.
    for (int won = 0; won < wins; ++won) TournamentData::ProgressToNextRound();
    TournamentMenu::previousMainMenu = true;
    TournamentMenu::Open();
  }

  static int CardsIn(std::string_view state) {
    const auto cards = Scene::Find<TournamentLadder>()->object().GetAllInChildren<TournamentCard>();
    return std::ranges::count_if(cards, [&](const TournamentCard* card) { return card->animator->IsInState(state); });
  }
};

TEST_F(Tournament, APriceComesWholeFromOnePurseOrNotAtAll) {
  ShopData::gems = 60;
  // Adding the difference leaves exactly 70 gems, whatever the game data started with.
  sdk::GameRes::AddRes(sdk::RES_type::GEM, 70 - sdk::GameRes::getRes(sdk::RES_type::GEM));
  const auto pay = [](int price) {
    const bool paid = TryPayTournamentGems(price);
    return std::array<int, 3>{paid, ShopData::gems, sdk::GameRes::getRes(sdk::RES_type::GEM)};
  };
  // The purses hold 60 and 70, 130 together, yet 100 is refused because neither covers it alone.
  // The price of 50 comes from the first purse, leaving 10; 70 is then too much for that one and
  // empties the second.
  EXPECT_THAT(pay(100), ElementsAre(false, 60, 70));
  EXPECT_THAT(pay(50), ElementsAre(true, 10, 70));
  EXPECT_THAT(pay(70), ElementsAre(true, 10, 0));
}

TEST_F(Tournament, TheLadderReplaysTheLastResultAndThenLightsTheNextMatch) {
  OpenLadderAfterWins(1);
  // The last match waits as two hidden results. After 1.2 seconds they have become one loser and
  // one winner, and after 3.4 seconds the two cards of the next match are lit.
  EXPECT_EQ(CardsIn("ToBeRevealed"), 2);
  EXPECT_EQ(CardsIn("AlreadyEliminated"), 8);
  Scene::RunFor(1.2f);
  EXPECT_EQ(CardsIn("Eliminated"), 1);
  EXPECT_EQ(CardsIn("Progress"), 1);
  Scene::RunFor(2.2f);
  EXPECT_EQ(CardsIn("Highlight"), 2);
  EXPECT_EQ(CardsIn("ToBeRevealed"), 0);
}

TEST_F(Tournament, TheChampionStandsInTheWinnersPlaceWithTheChosenAvatar) {
  TournamentData::avatar = "Giant";
  // Four wins complete the tournament, so there is a champion to show.
  OpenLadderAfterWins(4);
  // Takes the first card found under the ladder, so the winner's card has to come before the
  // others in the hierarchy.
  auto& winner = *Scene::Find<TournamentLadder>()->object().GetInChildren<TournamentCard>();
  EXPECT_TRUE(winner.star->activeSelf());
  EXPECT_EQ(winner.object().Find("profileImage")->Require<engine::Image>().sprite.path(), "Tournament/Profiles/Giant");
  EXPECT_EQ(CardsIn("AlreadyEliminated"), 0);
}

TEST_F(Tournament, ChoosingAnAvatarBetweenTournamentsOffersNothingToResume) {
  TournamentMenu::Open();
  auto& menu = *Scene::Find<TournamentMenu>();
  // The fixture loads the tournament data but starts no tournament, so there is none to go back
  // to.
  menu.SetAvatarButton();
  EXPECT_FALSE(menu.object().Find("resumeScreen")->activeInScene());
  EXPECT_TRUE(menu.object().Find("startScreen")->activeInScene());
}

}  // namespace
}  // namespace quillmar
