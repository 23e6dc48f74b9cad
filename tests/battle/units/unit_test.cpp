/*
 * Tests the rules that units share: damage, death, reuse from the pool, timed conditions, field
 * limits, health bars and equipment. Most tests spawn a unit, apply an effect directly and run the
 * clock just short of or just past the moment when something should change. Lost health is the
 * main measure, so expected values are worked out from the factors in play. Idle units are used
 * where their own movement or attacks would disturb the result.
 */
#include "battle/effects/health_bar.h"
#include "battle/structures/barricade.h"
#include "battle/structures/statue.h"
#include "battle/units/unit_test_support.h"
#include "data/campaign/campaign_data.h"
#include "data/data_manager.h"
#include "data/quests/quest_manager.h"
#include "data/tournament/tournament_data.h"

namespace quillmar {
namespace {

TEST_F(UnitTest, DamageStacksItsFactorsAndToughnessDividesIt) {
  field.difficultyModifers = {.health = 1.5f, .damage = 1.2f};
  Unit& guard = Friend(VIDEVIZEVE, 0);
  Unit& foe = Enemy(VIDEVIZEVE, 20);
  Idle(guard);
  guard.Block();
  RunFor(0.1f);
  enemies().SetUnitSelected(&foe);
  foe.SetMultipliers(2, 0.5f);

  guard.Damage(10, guard.directionFacing, &foe);
  // The factors come to 12.6. Of these, 1.2 is the difficulty's damage and 0.5 the foe's second
  // multiplier.
  EXPECT_NEAR(Lost(guard), 10 * 1.2 * 0.5 * 0.7 * 1.5 * 2, 1e-3);
  foe.Damage(30, 0, nullptr);
  // Toughness leaves maximum health alone and divides the blow: 30 / (1.5 * 2) = 10, from the
  // difficulty's health and the foe's first multiplier.
  EXPECT_NEAR(Lost(foe), 10, 1e-3);

  Unit& barricade = field.InitBarricade(1);
  barricade.Damage(10, -barricade.directionFacing, &foe);
  EXPECT_NEAR(Lost(barricade), 5, 1e-3) << "no bonus for control";
}

TEST_F(UnitTest, ADeathCountsForQuestsAndTheBodyStaysAWhile) {
  Unit& foe = Enemy(VIDEVIZEVE, 0);
  // A death on the player's own side comes first, to show that it does not add to the quest count.
  Friend(VIDEVIZEVE, -20).Kill(false, 1, false);
  foe.Damage(1000, 1, nullptr);
  // Healing does not bring back the dead.
  foe.Heal(50, true, false);
  EXPECT_TRUE(foe.IsDead());
  EXPECT_EQ(enemies().NumberOfUnitsOfType(VIDEVIZEVE), 0);
  EXPECT_EQ(QuestManager::GetDailyQuestProgress(DailyQuestType::KILL_ENEMY), 1);
  // The body is removed between 24.5 and 25.5 seconds after death.
  RunFor(24.5f);
  EXPECT_TRUE(foe.object().activeInScene());
  RunFor(1);
  EXPECT_FALSE(foe.object().activeInScene());
}

TEST_F(UnitTest, TheDeathClipFollowsTheBlow) {
  struct Case {
    int dir;
    bool isSpear;
    std::string clip;
  };
  // The enemy faces left, so direction 1 strikes him from the front and -1 from behind. From
  // behind he falls forward even though the kill is marked as a headshot.
  for (const Case& each : {Case{1, false, "Die-Headshot"}, {-1, false, "Die-Forward"}, {1, true, "Die-Spear"}}) {
    Unit& foe = Enemy(VIDEVIZEVE, 0);
    Idle(foe);
    RunFor(0.1f);
    foe.Kill(true, each.dir, each.isSpear);
    EXPECT_EQ(Clip(foe), each.clip);
  }
}

TEST_F(UnitTest, APooledUnitComesBackAsNew) {
  // Raises the player's own record, so the first life has more health than the base kind, and a
  // leftover would show in the second.
  DataManager::Instance()->GetUnitData().GetUnitStart(VIDEVIZEVE).SetLevel(25);
  Unit& first = Friend(VIDEVIZEVE, 0);
  const Unit& kind = *Unit::GetUnitData(VIDEVIZEVE);
  ASSERT_GT(first.maxHealth, kind.maxHealth);
  first.SetMultipliers(3, 3);
  first.Stun(1000, true);
  first.Burn();
  first.Poison(5);
  first.AddLifeSteal(9);
  first.isBeingReaped = first.rigidbody2d->kinematic = true;
  first.Kill(false, 1, false);
  field.Restart();

  Unit& second = Enemy(VIDEVIZEVE, 20);
  // If the pool returned another object, the checks below would prove nothing.
  ASSERT_EQ(&second, &first);
  EXPECT_EQ(second.maxHealth, kind.maxHealth);
  EXPECT_EQ(second.attackDamage, kind.attackDamage);
  EXPECT_EQ(second.damageMultiplier, 1);
  EXPECT_EQ(second.skeletonAnimation->ShownIn("Head")->name.str(), "Red/R_Head");
  // Runs past the time at which the first body would have been removed.
  RunFor(30);
  EXPECT_TRUE(second.object().activeInScene()) << "the last life's removal was still pending";
  EXPECT_EQ(Lost(second), 0);
  EXPECT_TRUE(second.ai->AtWaypoint(second.ai->waypoint));
}

TEST_F(UnitTest, TimersBurnPoisonAndTheGarrisonCures) {
  Unit& burnt = Friend(DUZUDIVA, -20);
  Idle(burnt);
  burnt.Burn();
  RunFor(12);
  EXPECT_EQ(Lost(burnt), 3 * 32);

  Unit& sick = Friend(VIDEVIZEVE, -25);
  // Two doses of 4 cost 4 at first, not 8, and the tip appears once.
  sick.Poison(4);
  sick.Poison(4);
  EXPECT_THAT(level().messages, testing::ElementsAre("tip_poison"));
  RunFor(0.1f);
  EXPECT_EQ(Lost(sick), 4);
  // The garrison both ends the poison and restores the lost health.
  friends().Garrison();
  EXPECT_TRUE(RunUntil([&] { return !sick.IsPoisoned() && Lost(sick) == 0; }));
}

TEST_F(UnitTest, AStunIsNeverExtendedAndAFreezeThaws) {
  Unit& unit = Friend(VIDEVIZEVE, -20);
  unit.Stun(1, true);
  // Had the second stun replaced the first, he would still be down after the three seconds below.
  unit.Stun(10, true);
  EXPECT_TRUE(unit.IsFalling());
  EXPECT_FALSE(unit.CanRun() || unit.CanAttack());
  RunFor(3);
  EXPECT_TRUE(unit.IsRunning());

  unit.Freeze();
  RunFor(1);
  EXPECT_EQ(unit.skeletonAnimation->timeScale, 0);
  EXPECT_EQ(unit.velocity().Length(), 0);
  RunFor(1);
  EXPECT_GT(unit.velocity().x, 1);
}

TEST_F(UnitTest, TheFieldsLimitsHoldItIn) {
  Unit& unit = Friend(VIDEVIZEVE, 0, Battlefield::BATTLEFIELD_TOP + 0.1f);
  Idle(unit);
  // The speed of 5 (from 3 and 4) is kept but turned along the edge, so he slides left at 5
  // instead of slowing to 3.
  unit.rigidbody2d->velocity = {-3, 4};
  unit.PhysicsDragAndBounds();
  EXPECT_EQ(unit.position().y, Battlefield::BATTLEFIELD_TOP);
  EXPECT_EQ(unit.velocity(), (engine::Vec2{-5, 0}));

  // A unit put behind the enemy wall is brought back to 1.2 in front of it, at 27.1.
  unit.SetPosition({30, -3, 0});
  RunFor(0.1f);
  EXPECT_NEAR(unit.position().x, TestBattlefield::kWallX - 1.2, 1e-3);

  const float barricadeX = field.InitBarricade(1).position().x;
  // Starts 0.1 too close to the barricade and is pushed out to 1.5.
  unit.SetPosition({barricadeX + 1.4f, -3, 0});
  RunFor(0.1f);
  EXPECT_NEAR(unit.position().x, barricadeX + 1.5, 1e-3);
}

TEST_F(UnitTest, TheHealthBarShowsOnlyRecentWounds) {
  Unit& soldier = Friend(VIDEVIZEVE, -20);
  Unit& giant = Friend(GIANT, -20);
  for (Unit* unit : {&soldier, &giant}) unit->Damage(10, 0, nullptr);
  RunFor(1);
  EXPECT_TRUE(soldier.healthBar->IsVisible());
  // At 5.5 seconds after the same blow, the soldier's bar has gone while the giant's still shows.
  RunFor(4.5f);
  EXPECT_FALSE(soldier.healthBar->IsVisible());
  EXPECT_TRUE(giant.healthBar->IsVisible());
}

TEST_F(UnitTest, TheGiantBannerCutsThePlayersPriceAndBlocksEveryThirdHit) {
  CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  TournamentData::avatar = "Giant";
  Unit& giant = Friend(GIANT, 0);
  giant.cost = 70;
  // Three quarters of 70 is 52.5, cut to 52; the other side's price stays whole.
  EXPECT_EQ(giant.GetCost(true), 52);
  EXPECT_EQ(giant.GetCost(false), 70);
  for (int hit = 0; hit < 6; ++hit) giant.Damage(10, 0, nullptr);
  // Of six hits the third and sixth are blocked, so four times 10 gets through.
  EXPECT_EQ(Lost(giant), 40);
}

TEST_F(UnitTest, ARankedEnemyWithoutARosterWearsTheDefaultSkin) {
  // The friendly unit is checked too, to show that ranking strips the equipment from the enemy
  // alone.
  level().gameType = GAME_TYPE::RANKING;
  EXPECT_TRUE(Enemy(DUZUDIVA, 0).equipments.empty());
  EXPECT_FALSE(Friend(DUZUDIVA, 0).equipments.empty());
}

}  // namespace
}  // namespace quillmar
