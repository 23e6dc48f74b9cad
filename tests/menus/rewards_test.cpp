/*
 * Follows rewards from the claim to the payment. A claim first stores what is owed, a popup shows
 * it, and closing that popup pays it and clears the debt; if the run ends in between, the next
 * start of the game data pays instead. The tests imitate such a restart by destroying the
 * DataManager, running a frame and starting the game data again, and check that a prize is paid
 * exactly once. The last tests cover the order in which quests and achievement steps are listed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "data/data_manager.h"
#include "data/economy/owed_rewards.h"
#include "menus/quests/layout_milestone_quest.h"
#include "menus/quests/layout_quest.h"
#include "menus/quests/popup_quest_achievement.h"
#include "menus/rewards/popup_daily_gift.h"
#include "menus/rewards/popup_reward_gift.h"
#include "menus/rewards/popup_spin.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/ui/prize_wheel.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using engine::Scene;
using GamePlugins::PopupManager;
using sdk::RES_type;

class Rewards : public testing::Test {
 protected:
  void SetUp() override { testing_support::StartGameData(); }

  static int Gold() { return sdk::GameRes::getRes(RES_type::GOLD); }
  // Leaves the gold unpaid: it is granted when the reward popup closes, and onHidden runs after
  // that.
  static void Offer(int gold, engine::Action onHidden = {}) {
    DataManager::ReceiveGiftWithPopup(true, "test", std::move(onHidden), true, {{RES_type::GOLD, gold}});
  }
};

TEST_F(Rewards, AClaimGrantsOnceAndRunsTheHideCallback) {
  int hidden = 0;
  Offer(100, [&] { ++hidden; });
  EXPECT_EQ(Gold(), 0);
  auto& popup = *Scene::Find<PopupRewardGift>();
  // Two closes before the scene runs, as from a double tap: the second must neither pay nor run
  // the callback again.
  popup.OnCloseClick();
  popup.OnCloseClick();
  Scene::RunFor(1);
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(hidden, 1);
}

// The calendar marks the day claimed when the gift is tapped, and the gift pays when its popup closes: whatever the
// frame in which a run ends, the save holds the mark with either the debt or the payment.
TEST_F(Rewards, AClaimedGiftIsStoredAsOwedUntilItsPopupPaysIt) {
  DataManager::SetTotalDayLogin(1);
  PopupManager::ShowPopup<PopupDailyGift>();
  Scene::RunFor(1);
  Scene::Find<PopupDailyGift>()->ClaimGift(1);
  ASSERT_TRUE(DataManager::isDailyGiftClaim());
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(OwedRewards::Any());
  Scene::RunFor(1);
  Scene::Find<PopupRewardGift>()->OnCloseClick();
  EXPECT_GT(Gold(), 0);
  EXPECT_FALSE(OwedRewards::Any());
}

/// A store in a folder of its own, whose backup is from a start before any claim.
class SavedRewards : public Rewards {
 protected:
  // The process id keeps test processes that run side by side out of each other's store, and
  // remove_all clears what an aborted run with the same id may have left.
  SavedRewards() : folder(testing::TempDir() + "quillmar_rewards_" + std::to_string(getpid())) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void SetUp() override {
    // The store is opened before the base SetUp, so that the game data starts on this folder.
    engine::prefs::Open(folder);
    Rewards::SetUp();
    DataManager::SetTotalDayLogin(1);
    DataManager::SetNewDay();
    QuestManager::AddDailyQuestProgress(DailyQuestType::KILL_ENEMY, 100);
    QuestManager::SetDailyMilestone(30);
    // Restarting here, after the progress is made but before anything is claimed, gives the store
    // a backup in which no claim mark exists.
    Restart();
  }
  // The store is closed before its folder is removed, so that nothing is written to a folder that
  // is gone.
  ~SavedRewards() override {
    engine::prefs::Close();
    std::filesystem::remove_all(folder);
  }

  // Popups are hidden first and given a second to finish, so that what they pay reaches the store
  // before it closes. The store is open again before the game data starts, as that start reads
  // what was saved.
  void Restart() {
    PopupManager::HideAllPopups();
    Scene::RunFor(1);
    engine::prefs::Close();
    engine::prefs::Open(folder);
    Scene::Find<DataManager>()->object().Destroy();
    Scene::RunFrame();
    testing_support::StartGameData();
  }

  // Gold, gems and spin tickets, in this order. Comparing all three shows a payment without having
  // to know which of them a claim grants.
  static std::array<int, 3> Purse() {
    return {Gold(), sdk::GameRes::getRes(RES_type::GEM), sdk::GameRes::getRes(RES_type::SPIN_TICKET)};
  }

  /// Claims whatever the popup offers, and closes the reward popup that pays it.
  static void ClaimFrom(const std::function<void()>& claim) {
    claim();
    Scene::RunFor(1);
    // A refused claim opens no reward popup, so finding none is a normal outcome here.
    if (const auto reward = Scene::Find<PopupRewardGift>()) reward->OnCloseClick();
    Scene::RunFor(1);
  }

  std::string folder;
};

// The marks are damaged after their claims were paid, and the backup, older than the claims, has no good copy of them.
TEST_F(SavedRewards, ADamagedMarkDoesNotPayItsClaimAgain) {
  // Pairs the stored key of each mark with the steps that a player takes to make that claim. The
  // steps run twice, before and after the damage.
  const struct {
    const char* mark;
    std::function<void()> claim;
  } claims[] = {
      {"daily_gift_claim",
       [] {
         PopupManager::ShowPopup<PopupDailyGift>();
         Scene::RunFor(1);
         Scene::Find<PopupDailyGift>()->ClaimGift(DataManager::totalDayLogin());
       }},
      {"daily_quest_Claim_KILL_ENEMY_1",
       [] {
         PopupManager::ShowPopup<PopupQuestAchievement>();
         Scene::RunFor(1);
         // The list is sorted by state, so the row of the wanted quest has no fixed place and all
         // of them are clicked.
         for (ItemGiftQuest* row : Scene::Find<PopupQuestAchievement>()->object().GetAllInChildren<ItemGiftQuest>())
           row->ClickClaim();
       }},
      {"daily_milestone_claim_1",
       [] {
         PopupManager::ShowPopup<PopupQuestAchievement>();
         Scene::RunFor(1);
         Scene::Find<PopupQuestAchievement>()->object().GetInChildren<LayoutMilestoneQuest>()->ClickClaim(1);
       }},
  };
  for (const auto& [mark, claim] : claims) {
    SCOPED_TRACE(mark);
    const auto before = Purse();
    ClaimFrom(claim);
    const auto paid = Purse();
    // Without a first payment, the equal purses after the restart would prove nothing.
    ASSERT_NE(paid, before);
    PopupManager::HideAllPopups();
    Scene::RunFor(1);
    // This value cannot be read as a mark. The restart must set it aside under the key ending in
    // .broken and still treat the claim as taken.
    engine::prefs::SetString(mark, "yes");
    Restart();
    ClaimFrom(claim);
    EXPECT_EQ(Purse(), paid);
    EXPECT_EQ(engine::prefs::GetString(std::string(mark) + ".broken"), "yes");
    PopupManager::HideAllPopups();
    Scene::RunFor(1);
  }
}

TEST_F(Rewards, AGiftIsNotLostWhenItsPopupIsReplacedOrSweptAway) {
  Offer(100);
  // The second offer comes while the first is still open and takes its place. Neither may be
  // dropped, so the purse must end at 100 + 20 = 120.
  Offer(20);
  PopupManager::HideAllPopups();
  Scene::RunFor(1);
  EXPECT_EQ(Gold(), 120);
  EXPECT_FALSE(OwedRewards::Any());  // or the next start would pay again
}

TEST_F(Rewards, EveryPieceOfTheWheelIsOfAKindThatGetsGranted) {
  // Reads the authored pieces from the prefab itself, which covers all of them and not just the
  // one that a spin happens to draw.
  const auto* wheel = engine::Prefab::Load("Popup/PopupSpin").Prototype().GetInChildren<engine::PrizeWheel>(true);
  for (const engine::WheelPiece& piece : wheel->pieces())
    EXPECT_THAT(PrizeOf(piece).typeGift, testing::AnyOf(RES_type::GOLD, RES_type::GEM, RES_type::SPIN_TICKET));
}

// A run can end in any frame; what it leaves stored must hold either the price and the prize, or neither.
TEST_F(Rewards, ASpinStoresItsPrizeWithItsPriceUntilTheResultIsClosed) {
  DataManager::AddCoin(2500, 0, "test", false);
  const auto wheel = PopupManager::ShowPopup<PopupSpin>();
  Scene::RunFor(1);
  DataManager::SetLastSpin();
  wheel->GoldSpinClick();
  // The piece is settled at the click, before the wheel has turned, which is what allows the prize
  // to be stored together with the price.
  const engine::WheelPiece* drawn = wheel->object().GetInChildren<engine::PrizeWheel>()->Drawn();
  ASSERT_NE(drawn, nullptr);
  // Kept in a local because owed points into it and is still read after the stored debt has been
  // cleared.
  const std::vector<ResInfo> owedPrizes = DataManager::OwedSpinPrizes();
  ASSERT_EQ(owedPrizes.size(), 1U);
  const ResInfo* owed = owedPrizes.data();
  EXPECT_EQ(owed->typeGift, PrizeOf(*drawn).typeGift);
  EXPECT_EQ(owed->value, drawn->Amount);
  const int paid = Gold();
  EXPECT_LT(paid, 2500);

  // Long enough for the wheel to stop and the result to open. The result must take over the debt
  // and not add a second one.
  Scene::RunFor(6);
  auto& result = *Scene::Find<PopupSpin1>();
  ASSERT_EQ(DataManager::OwedSpinPrizes().size(), 1U);
  EXPECT_EQ(DataManager::OwedSpinPrizes()[0].value, drawn->Amount);
  result.OnCloseClick();
  EXPECT_THAT(DataManager::OwedSpinPrizes(), testing::IsEmpty());
  // The drawn kind varies, and a prize of gems or tickets leaves the gold where the price put it.
  const int won = owed->typeGift == RES_type::GOLD ? owed->value : 0;
  EXPECT_EQ(Gold(), paid + won);
}

TEST_F(Rewards, AStartPaysTheSpinPrizeThatAnEarlierRunLeftOwedOnce) {
  // Only the first debt is payable. A negative amount must not take gold away, and energy is not a
  // kind that the wheel gives; both are dropped, and the debt is cleared all the same.
  for (const auto& [owed, gold] : {std::pair{ResInfo(RES_type::GOLD, 600), 600},
                                   {ResInfo(RES_type::GOLD, -600), 0},
                                   {ResInfo(RES_type::ENERGY, 5), 0}}) {
    DataManager::OweSpinPrizes(std::array{owed});
    const int before = Gold();
    // The first start pays; the second would reveal a debt that was paid but not cleared.
    for (int start = 0; start < 2; ++start) {
      Scene::Find<DataManager>()->object().Destroy();
      Scene::RunFrame();
      testing_support::StartGameData();
    }
    EXPECT_EQ(Gold(), before + gold);
    EXPECT_THAT(DataManager::OwedSpinPrizes(), testing::IsEmpty());
  }
}

// The wheel's result may list several prizes, doubled or not: every one of them is owed, and paid once, whether the
// result is closed or the run ends first.
TEST_F(Rewards, EveryPrizeThatASpinListsIsOwedAndPaidOnce) {
  const auto purse = [] {
    return std::array{Gold(), sdk::GameRes::getRes(RES_type::GEM), sdk::GameRes::getRes(RES_type::SPIN_TICKET)};
  };
  const std::vector<ResInfo> prizes{{RES_type::GOLD, 300}, {RES_type::GEM, 7}, {RES_type::SPIN_TICKET, 1}};
  const auto result = PopupManager::ShowPopup<PopupSpin1>();
  result->SetupPopup(true, prizes);
  // Setting up the result is enough to store the debts, before anything is closed.
  EXPECT_EQ(DataManager::OwedSpinPrizes().size(), 3U);
  result->OnCloseClick();
  Scene::RunFor(1);
  EXPECT_EQ(purse(), (std::array{300, 7, 1}));
  EXPECT_FALSE(OwedRewards::Any());

  PopupManager::ShowPopup<PopupSpin1>()->SetupPopup(true, prizes);
  for (int start = 0; start < 2; ++start) {  // the run ends with the result showing
    Scene::Find<DataManager>()->object().Destroy();
    Scene::RunFrame();
    testing_support::StartGameData();
  }
  // The second round adds the same prizes once, 300 + 300, 7 + 7 and 1 + 1, although the game data
  // started twice.
  EXPECT_EQ(purse(), (std::array{600, 14, 2}));
  EXPECT_FALSE(OwedRewards::Any());
}

// Saves from before the ledger of owed rewards kept a spin's prize under an entry of its own.
TEST_F(Rewards, AStartPaysTheSpinPrizeThatAnOlderSaveLeftOwedOnce) {
  engine::prefs::SetString("spin_prize_owed", R"({"typeGift": 0, "value": 450})");
  for (int start = 0; start < 2; ++start) {
    Scene::Find<DataManager>()->object().Destroy();
    Scene::RunFrame();
    testing_support::StartGameData();
  }
  EXPECT_EQ(Gold(), 450);
  // The old entry has to go with the payment, or the second start would pay the 450 again.
  EXPECT_FALSE(engine::prefs::HasKey("spin_prize_owed"));
}

TEST_F(Rewards, ReadyQuestsComeFirstAndClaimedOnesLast) {
  QuestManager::AddDailyQuestProgress(DailyQuestType::KILL_ENEMY, 100);
  QuestManager::Instance()->dailyQuestData[1].Claim();
  std::vector<int> order;
  for (const BaseQuestData* quest : PopupQuestAchievement::GetDailySortData()) order.push_back(quest->ID);
  // Quest 4 is ready and leads, quest 1 was claimed and ends the list, and the other five keep
  // their ascending order.
  EXPECT_THAT(order, testing::ElementsAre(4, 0, 2, 3, 5, 6, 1));
}

TEST_F(Rewards, AnAchievementChainShowsItsClaimedStepsAndTheOneInPlay) {
  auto& steps = QuestManager::Instance()->achievementDataGroup.emplace_back().achievementData;
  for (const int require : {1, 2, 3}) steps.emplace_back().require = require;
  // A progress of 3 meets all three requirements, yet only the first unclaimed step is listed.
  // Claiming it brings the second to the front with the claimed one behind it, and the third stays
  // out.
  QuestManager::AddAchievementProgress(steps[0].questType, 3);
  EXPECT_THAT(PopupQuestAchievement::GetAchievementSortData(), testing::ElementsAre(&steps[0]));
  steps[0].Claim();
  EXPECT_THAT(PopupQuestAchievement::GetAchievementSortData(), testing::ElementsAre(&steps[1], &steps[0]));

  const auto popup = PopupManager::ShowPopup<PopupQuestAchievement>();
  Scene::RunFrame();
  popup->OnClickAchievement();
  // One row for each of the two listed steps, so no row of another tab may be left over.
  EXPECT_EQ(popup->object().GetAllInChildren<ItemGiftQuest>().size(), 2);
}

}  // namespace
}  // namespace quillmar
