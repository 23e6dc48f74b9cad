/*
 * Plays short battles on the test field and checks how several kinds of zombie attack, die and
 * move. A test places units by type and x position, deals blows by hand or runs the battle until a
 * condition holds, then reads the state at that moment.
 */
#include "battle/units/zombie.h"

#include "battle/structures/barricade.h"
#include "battle/units/unit_test_support.h"
#include "data/campaign/reduvaz_avoza_data.h"

namespace quillmar {
namespace {

using ZombieTest = UnitTest;

TEST_F(ZombieTest, ItDiesTwiceUnlessItsHeadGoesFirst) {
  auto& zombie = Enemy<Zombie>(ZOMBIE, 0);
  // The first lethal blow only starts the crawl: the loss reads 0 again, and the stun must not
  // replace the clip of the fall.
  zombie.Damage(1000, 1, nullptr);
  zombie.Stun(1, true);
  EXPECT_EQ(Lost(zombie), 0);
  EXPECT_EQ(Clip(zombie), "Zombie-Deathinto-Crawl");
  zombie.Damage(1000, 1, nullptr, true);
  EXPECT_EQ(Clip(zombie), "Laying_Die");

  // With the last argument true, one blow finishes an upright zombie. The count of 2 is one for
  // each zombie, so the drop into the crawl adds none.
  Enemy(ZOMBIE, 0).Damage(1000, 1, nullptr, true);
  EXPECT_EQ(ReduvazAvozaData::_zombiesKilled(), 2);
  field.Restart();
  EXPECT_FALSE(Enemy<Zombie>(ZOMBIE, 0).isInCrawlMode);
}

TEST_F(ZombieTest, APounceKnocksItsVictimDown) {
  Unit& victim = Friend(DUZUDIVA, 0);
  Idle(victim);
  auto& zombie = Enemy<Zombie>(ZOMBIE, 8);
  ASSERT_TRUE(RunUntil([&] { return Lost(victim) > 0; }));
  EXPECT_EQ(Lost(victim), zombie.pounceAttackDamage);
  EXPECT_TRUE(victim.IsFalling());
}

TEST_F(ZombieTest, GutsFlyUpwardAndPoison) {
  Unit& victim = Friend(DUZUDIVA, 0);
  Idle(victim);
  Enemy(ZOMBIE_THROWER, 7);
  ASSERT_TRUE(RunUntil([] { return !TestBattlefield::ActiveEffects("Guts").empty(); }));
  EXPECT_GT(TestBattlefield::ActiveEffects("Guts")[0]->Require<engine::Body>().velocity.y, 0);
  EXPECT_TRUE(RunUntil([&] { return victim.IsPoisoned(); }, 5));
}

TEST_F(ZombieTest, ALeaderSummonsEverFasterAndCannotBeStunned) {
  std::vector<float> times;
  Idle(Friend(DUZUDIVA, 0));
  Unit& leader = Enemy(ZOMBIE_LEADER, 6);
  level().spawnRiser = [&] {
    times.push_back(engine::Time::Now());
    return &leader;
  };
  leader.Stun(100, true);
  ASSERT_TRUE(RunUntil([&] { return times.size() == 23; }, 150));
  // 23 summons make 22 gaps, and the last must be about 2.85 seconds shorter than the first.
  EXPECT_NEAR((times[1] - times[0]) - (times[22] - times[21]), 2.85, 0.1);
}

TEST_F(ZombieTest, AConversionDragsItsVictimUntilTheCasterDies) {
  Unit& victim = Friend(ARCHER, 0);
  Idle(victim);
  Unit& novu = Enemy(ZOMBIE_NOVU, 6);
  ASSERT_TRUE(RunUntil([&] { return victim.isBeingReaped; }));
  RunFor(1);
  EXPECT_GT(victim.position().x, 1);
  // No frame runs between the kill and the checks, so Kill itself must release the victim.
  novu.Kill(true, 1, false);
  EXPECT_FALSE(victim.isBeingReaped);
  EXPECT_TRUE(TestBattlefield::ActiveEffects("ConversionChannel").empty());
}

TEST_F(ZombieTest, TheHordeBreaksOnABarricadeInAnyStanceButANovuPasses) {
  enemies().Defend();
  Unit& barricade = field.InitBarricade(1);
  const float x = barricade.position().x;
  Unit& novu = Enemy(ZOMBIE_NOVU, x + 4);
  EXPECT_TRUE(RunUntil([&] { return novu.position().x < x - 2; }));
  EXPECT_EQ(Lost(barricade), 0);

  // Placed only now, so that the loss of 0 above concerns the novu alone.
  Unit& zombie = Enemy(ZOMBIE, x + 4);
  EXPECT_TRUE(RunUntil([&] { return Lost(barricade) > 20; }));
  EXPECT_GT(zombie.position().x, x + 1.4f);
}

}  // namespace
}  // namespace quillmar
