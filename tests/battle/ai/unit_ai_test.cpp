/*
 * Checks single decisions of the unit AI by placing units at exact distances and asking the AI
 * directly, then a whole line of defenders over several seconds of battle. The archer's aim is a
 * pure function and is checked against the formula for the range of a throw.
 */
#include "battle/ai/archer_ai.h"
#include "battle/units/unit_test_support.h"

namespace quillmar {
namespace {

using UnitAiTest = UnitTest;

TEST_F(UnitAiTest, ADefenderWhoStraysComesWellBack) {
  friends().Defend();
  Unit& unit = Friend(VIDEVIZEVE, 0);
  // The order of the cases matters, as the answer depends on the one before. A retreat starts
  // between 20 and 21.5 from the castle and ends between 18 and 16.5, so at 18 the unit is still
  // on its way back. A single limit would make it turn to and fro.
  for (const auto& [fromCastle, retreats] : {std::pair{20.f, false}, {21.5f, true}, {18.f, true}, {16.5f, false}}) {
    unit.SetPosition({friends().CastleX() + fromCastle, -3, 0});
    EXPECT_EQ(unit.ai->NeedsToRunAway(), retreats) << fromCastle;
  }
  friends().Garrison();
  EXPECT_TRUE(unit.ai->NeedsToRunAway());
  EXPECT_FALSE(Friend(GIANT, -25).ai->NeedsToRunAway());
}

TEST_F(UnitAiTest, RangesDependOnWhereTheTargetIsAndWhereItIsGoing) {
  Ai& ai = *Friend(VIDEVIZEVE, 0).ai;
  // The range is lopsided: 5.1 ahead is too far, yet 15 on the other side is near.
  for (const auto& [x, isNear] : {std::pair{4.9f, true}, {5.1f, false}, {-15.f, true}}) {
    EXPECT_EQ(ai.InAgroRange(&Enemy(VIDEVIZEVE, x)), isNear) << x;
  }
  Unit& foe = Enemy(VIDEVIZEVE, 1);
  // The foe stands 1 to the right, so a speed of 2 takes it out of reach and -2 brings it closer.
  for (const auto& [speed, isInReach] : {std::pair{0.f, true}, {-2.f, true}, {2.f, false}}) {
    foe.rigidbody2d->velocity.x = speed;
    EXPECT_EQ(ai.CanAttack(&foe), isInReach) << speed;
  }
}

TEST_F(UnitAiTest, TheTargetSettlesOnTheNearestSoldier) {
  Ai& ai = *Friend(VIDEVIZEVE, 0).ai;
  Enemy(MINER, 2);
  Enemy(VIDEVIZEVE, 9);
  Unit& nearest = Enemy(VIDEVIZEVE, 4);
  // The miner at 2 is the closest enemy but is passed over for the soldier at 4. Repeated calls
  // give the choice time to settle.
  for (int step = 0; step < 50; ++step) ai.UpdateTarget();
  EXPECT_EQ(ai.target.get(), &nearest);
  nearest.Kill(false, 1, false);
  ai.UpdateTarget();
  EXPECT_NE(ai.target.get(), &nearest);
}

TEST_F(UnitAiTest, ALineFormsAndRaisesItsGuardUnderThreat) {
  friends().Defend();
  std::vector<Unit*> line;
  for (int index = 0; index < 8; ++index) line.push_back(friends().BuildUnit(DUZUDIVA, true));
  RunFor(20);
  for (const Unit* unit : line) {
    EXPECT_NEAR(unit->position().x, unit->ai->waypoint.x, 0.4);
    EXPECT_NEAR(unit->position().y, unit->ai->waypoint.y, 0.2);
    EXPECT_FALSE(unit->CanBlockAttack());
  }
  Idle(Enemy(VIDEVIZEVE, -6));
  RunFor(2);
  for (const Unit* unit : line) EXPECT_TRUE(unit->CanBlockAttack());
}

TEST(ArcherAim, TheAngleCarriesAnArrowOverTheDistance) {
  bool isInReach = false;
  // The angle comes in degrees and is negative for an upward shot, hence the sign. A throw at
  // speed v lands v * v * sin(2a) / g away, so the longest reach at speed 15 is 225 / g; with g =
  // 9.81 that is 22.9, just short of the 23 tried below.
  const float angle = -ArcherAi::AimAngle(15, isInReach, 15) * engine::kRadiansPerDegree;
  EXPECT_TRUE(isInReach);
  EXPECT_NEAR(15 * 15 * std::sin(2 * angle) / -engine::kGravity.y, 15, 1e-3);
  EXPECT_EQ(ArcherAi::AimAngle(23, isInReach, 15), 0);
  EXPECT_FALSE(isInReach);
}

}  // namespace
}  // namespace quillmar
