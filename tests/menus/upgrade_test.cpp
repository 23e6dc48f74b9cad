/*
 * Checks upgrade prices and the two popups that sell upgrades. Open sets the miner's level and
 * fills the purse before it shows a popup, then lets a second pass, so that whatever starts on
 * opening has had its time. It also keeps the popup's object, which Click and TextOf need, so
 * neither may be used before it.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/profile/profile_manager.h"
#include "data/quests/quest_manager.h"
#include "menus/settings/popup_tutorial.h"
#include "menus/upgrade/popup_upgrade.h"
#include "menus/upgrade/popup_upgrade_new.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;
using sdk::GameRes;
using sdk::RES_type;

class Upgrades : public testing::Test {
 protected:
  Upgrades() { testing_support::StartGameData(); }

  template <class T>
  T& Open(int minerLevel, int gold, int gems) {
    // The level and the purse are set before the popup is shown, so that it opens on them. AddRes
    // adds to what is there, so a second Open in one test would pile up the amounts.
    Miner().SetLevel(minerLevel);
    GameRes::AddRes(RES_type::GOLD, gold);
    GameRes::AddRes(RES_type::GEM, gems);
    T& opened = *PopupManager::ShowPopup<T>();
    popup = &opened.object();
    engine::Scene::RunFor(1);
    return opened;
  }

  static const UnitData::UnitStarts& Miner() { return DataManager::Instance()->unitData.GetUnitStart(UnitType::MINER); }
  void Click(std::string_view name) const { popup->Find(name)->Require<engine::Button>().Click(); }
  std::string TextOf(std::string_view path) const { return popup->Find(path)->Require<engine::Text>().text(); }

  engine::Object* popup = nullptr;
};

TEST_F(Upgrades, CostGemsAtEveryFifthLevel) {
  // Gold is 100 for each level, times the weight: 4 at 1.5 costs 600. Gems are asked only at
  // levels 5 and 10 here, and fractions are cut off: 15 times 1.5 is 22.5 and costs 22.
  const struct {
    int level;
    float weight;
    int gold, gems;
  } cases[] = {{1, 1, 100, 0}, {4, 1.5f, 600, 0}, {5, 1, 500, 15}, {5, 1.5f, 750, 22}, {10, 1, 1000, 25}};
  for (const auto& each : cases) {
    const UpgradePrice price = UpgradePrice::ForLevel(each.level, each.weight);
    EXPECT_EQ(std::pair(price.goldUp, price.gemUp), std::pair(each.gold, each.gems)) << "level " << each.level;
  }
}

TEST_F(Upgrades, TakeNoGoldWhenTheGemsAreShort) {
  // Even at weight 1, level 5 asks for 15 gems, so 14 are too few. Both currencies must be checked
  // before either is taken, or the gold would be lost without an upgrade.
  Open<PopupUpgradeNew>(5, 1000, 14).EvtUpgrade();
  EXPECT_EQ(Miner().level(), 5);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 1000);
}

TEST_F(Upgrades, CountForTheQuestsAndStopAtTheLastLevel) {
  auto& upgrades = Open<PopupUpgradeNew>(24, 100'000, 1000);
  upgrades.EvtUpgrade();
  // The first call reaches the last level, 25, and this one must do nothing: the price of 3675 is
  // taken once, and each quest counts one upgrade.
  upgrades.EvtUpgrade();
  EXPECT_EQ(Miner().level(), 25);
  EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 100'000 - 3675);
  EXPECT_EQ(QuestManager::GetDailyQuestProgress(DailyQuestType::UPGRADE), 1);
  EXPECT_EQ(QuestManager::GetWeeklyQuestProgress(WeeklyQuestType::UPGRADE), 1);
  // There is no next level to compare with, so the increase stays empty and the button is gone.
  EXPECT_EQ(TextOf("Health/txtIncreaseAttr"), "");
  EXPECT_FALSE(popup->Find("upgradeButton")->activeInScene());
}

TEST_F(Upgrades, LessonEndsByItselfAtTheLastLevel) {
  ProfileManager::SetThirdTutorialStep(1);
  // At level 25 no upgrade is left for the lesson to wait for, so it has to complete itself on
  // opening, and the popup stays open.
  Open<PopupUpgradeNew>(25, 1000, 10);
  EXPECT_TRUE(ProfileManager::IsCompletedThirdTutorial());
  EXPECT_TRUE(PopupManager::Instance()->CheckStack<PopupUpgradeNew>());
}

TEST_F(Upgrades, LessonDoesNotTrapAPlayerWhoCannotPay) {
  ProfileManager::SetThirdTutorialStep(1);
  Open<PopupUpgradeNew>(1, 1000, 0);
  EXPECT_FALSE(ProfileManager::IsCompletedThirdTutorial());
  EXPECT_TRUE(PopupManager::Instance()->CheckStack<PopupUpgradeNew>());
}

TEST_F(Upgrades, TabbedPopupLocksKindsAndUsesPlainWording) {
  Open<PopupUpgrade>(1, 100, 0);
  EXPECT_EQ(TextOf("Attack/txtNameAttr"), "Capacity");
  // For the miner this row is worded as capacity, and shows 20 for each point of damage.
  EXPECT_EQ(TextOf("Attack/txtCurrAttr"), std::to_string(20 * Miner().GetDamage()));
  Click("upgradeButton");
  EXPECT_EQ(TextOf("levelText"), "Lv.2");
  // The giant is locked, so the click must leave the miner on the sheet.
  Click("parentListBtn/giant");
  EXPECT_EQ(TextOf("layoutUpgrade/Board/Sheet/unitNameTxt"), "miner");
  Click("parentListBtn/videvizeve");
  EXPECT_EQ(TextOf("Passive/txtCurrAttr"), "150 %");
  Click("tabSkin");
  EXPECT_FALSE(popup->Find("layoutUpgrade")->activeSelf());
}

}  // namespace
}  // namespace quillmar
