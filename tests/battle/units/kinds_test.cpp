/*
 * Tests what sets the kinds of unit apart: their stats and clips, leaps, shots, shields, spears,
 * blasts, minions and healing. Units are spawned straight onto the field, and those that must not
 * act by themselves get an idle AI, so that the outcome depends on the one ability under test.
 * Damage is read as health lost since spawning. Tests that loop over kinds mostly restart the
 * field in between, which also means giving the stance orders again.
 */
#include "battle/ai/duzudiva_ai.h"
#include "battle/structures/statue.h"
#include "battle/units/archer.h"
#include "battle/units/duzudiva.h"
#include "battle/units/unit_test_support.h"
#include "battle/units/videvizeve.h"
#include "battle/units/zadazodo.h"
#include "battle/units/zombie.h"
#include "data/data_manager.h"

namespace quillmar {
namespace {

std::vector<UnitType> WalkingKinds() {
  std::vector<UnitType> kinds;
  for (const UnitType kind : engine::EnumValues<UnitType>()) {
    // These two are structures. Working from the enum means that a kind added later joins the
    // tests below without further change.
    if (kind != UnitType::STATUE && kind != UnitType::BARRICADE) kinds.push_back(kind);
  }
  return kinds;
}

TEST_F(UnitTest, TemplatesHaveTheLevelOneStatsAndOnlyClipsOfTheirSkeleton) {
  for (const UnitType kind : WalkingKinds()) {
    SCOPED_TRACE(engine::EnumName(kind));
    const Unit& unit = Enemy(kind, 0);
    const auto& row = DataManager::Instance()->GetUnitData().GetUnitStart(kind);
    EXPECT_EQ(unit.maxHealth, row.maxHealth);
    EXPECT_EQ(unit.attackDamage, row.attackDamage);
    EXPECT_EQ(unit.attackPushPower, row.attackPushPower);
    EXPECT_EQ(unit.passivePower, row.passivePower);
    for (const AnimationList* clips :
         {&unit.runAnimations, &unit.runWhileBlockingAnimations, &unit.standAnimations,
          &unit.standWhileBlockingAnimations, &unit.attackAnimations, &unit.attackAnimationsSecondLine,
          &unit.attackWhileBlockingAnimations, &unit.deathAnimations, &unit.headShotDeathAnimations,
          &unit.headShotSpearDeathAnimations, &unit.blockAnimations, &unit.idleAnimations, &unit.fallAnimations,
          &unit.cheeringAnimations}) {
      // Each name is looked up in the unit's own skeleton; an empty list passes.
      for (const engine::Name clip : *clips) EXPECT_TRUE(unit.skeletonAnimation->FindClip(clip)) << clip.str();
    }
  }
}

TEST_F(UnitTest, EveryFighterClosesInAndKillsByItself) {
  for (const UnitType kind : WalkingKinds()) {
    if (kind == VURUD || kind == ZOMBIE_LEADER || kind == MINER) continue;  // they heal, summon and dig
    // A fresh field keeps fighters of earlier rounds from helping. The restart brings new teams,
    // so the attack order has to be repeated.
    field.Restart();
    enemies().Attack();
    Unit& victim = Friend(ARCHER, 0, -3);
    Idle(victim);
    // The fighter starts 12 away and at a different depth, so he has to close in along both axes.
    Enemy(kind, 12, -3.8f);
    EXPECT_TRUE(RunUntil([&] { return victim.IsDead(); }, 45)) << engine::EnumName(kind) << " left " << victim.health;
  }
}

TEST_F(UnitTest, ASwordsmanLeapsAtTheFoeHeRunsAt) {
  Unit& victim = Enemy(DUZUDIVA, 0);
  Idle(victim);
  auto& swordsman = Friend<Videvizeve>(VIDEVIZEVE, -10);
  ASSERT_TRUE(RunUntil([&] { return swordsman.IsInJumpAttack(); }));
  ASSERT_TRUE(RunUntil([&] { return Lost(victim) > 0; }, 1));
  // The leap hits for attack damage times passive power, with no other factor.
  EXPECT_FLOAT_EQ(Lost(victim), swordsman.attackDamage * swordsman.passivePower);
  // Once he has landed, the condition itself tries a new leap in each frame. That it fails for
  // five seconds shows a cooldown at least that long.
  EXPECT_FALSE(
      RunUntil([&] { return !swordsman.IsInJumpAttack() && (swordsman.JumpAttack(), swordsman.IsInJumpAttack()); }, 5));
}

TEST_F(UnitTest, AWeakDrawLoosesNoArrow) {
  auto& archer = Friend<Archer>(ARCHER, 0);
  Idle(archer);
  // A power of 0.3 is just enough. The weak draw comes first, so no arrow of an earlier shot can
  // be counted in its place.
  for (const auto& [power, arrows] : {std::pair{0.29f, 0u}, {0.3f, 1u}}) {
    archer.Attack();
    RunFor(2);
    ASSERT_TRUE(archer.IsDrawingBowBack()) << "the draw holds by itself";
    // Replaces the power gained during the two seconds of drawing with the exact value under test.
    archer.drawPower = power;
    archer.ReleaseAttack();
    RunFor(0.6f);
    EXPECT_EQ(TestBattlefield::ActiveEffects("Arrow").size(), arrows);
  }
}

TEST_F(UnitTest, AShieldStopsOnlyFrontalHitsWhileRaised) {
  auto& spearman = Friend<Duzudiva>(DUZUDIVA, 0);
  Idle(spearman);
  // A chance of 1 takes luck out of the block.
  spearman.duzudivaBlockChance = 1;
  spearman.Damage(10, -1, nullptr);
  EXPECT_EQ(Lost(spearman), 10);
  spearman.Block();
  RunFor(0.1f);
  // He faces right, so direction -1 is a blow from the front: it costs 10 with the shield down and
  // nothing with it raised. Direction 1 comes from behind and still loses a little to the block,
  // adding 7 to make 17.
  spearman.Damage(10, -1, nullptr);
  EXPECT_EQ(Lost(spearman), 10);
  spearman.Damage(10, 1, nullptr);
  EXPECT_EQ(Lost(spearman), 17);
}

TEST_F(UnitTest, ASpearmanThrowsOneSpearWhenAllowed) {
  Unit& victim = Enemy(GIANT, 0);
  Idle(victim);
  auto& spearman = Friend<Duzudiva>(DUZUDIVA, -12);
  // The cast throws if the AI is of another type, so the spearman must keep his own and is not
  // made idle like the victim.
  dynamic_cast<DuzudivaAi&>(*spearman.ai).EnableASingleSpearThrow();
  ASSERT_TRUE(RunUntil([&] { return Lost(victim) > 0; }));
  EXPECT_GE(Lost(victim), spearman.spearDamage);
  RunFor(1);
  // The allowance covered one spear, so a second throw is refused.
  EXPECT_FALSE(spearman.ThrowSpear());
}

TEST_F(UnitTest, BlastsAndSlamsFellThreeFoesInFront) {
  for (const UnitType kind : {ZADAZODO, GIANT}) {
    field.Restart();
    std::vector<Unit*> foes;
    // One foe stands behind the attacker and five in front, close enough together that the limit
    // of three decides how many fall, not the reach.
    for (const float x : {-1.f, 2.f, 2.2f, 2.4f, 2.6f, 2.8f}) Idle(*foes.emplace_back(&Enemy(DUZUDIVA, x)));
    Unit& attacker = Friend(kind, 0);
    Idle(attacker);
    attacker.Attack();
    RunFor(1.4f);
    EXPECT_EQ(std::ranges::count_if(foes, [](Unit* foe) { return foe->IsFalling() && Lost(*foe) > 0; }), 3);
    EXPECT_EQ(Lost(*foes[0]), 0);
  }
}

TEST_F(UnitTest, AWizardKeepsHisMinionsUpToStrengthInHisSidesColours) {
  // The fixture sent both sides to attack; this keeps the wizard at home while he raises his
  // minions.
  enemies().Defend();
  auto& wizard = Enemy<Zadazodo>(ZADAZODO, 18);
  RunFor(25);
  ASSERT_EQ(enemies().NumberOfUnitsOfType(MINION), 2);
  EXPECT_EQ(wizard.minions[0]->skeletonAnimation->ShownIn("Head")->name.str(), "Red/R_Head");
  wizard.minions[0]->Kill(false, 1, false);
  EXPECT_TRUE(RunUntil([&] { return enemies().NumberOfUnitsOfType(MINION) == 2; }, 8));
}

TEST_F(UnitTest, AHealerMendsAndCuresAlliesButNotTheStatue) {
  friends().Defend();
  // Statue at -23 and patient at -18 are both wounded and about equally near the healer at -20, so
  // distance does not explain why the statue gets nothing.
  friends().statue->health = 100;
  Unit& patient = Friend(DUZUDIVA, -18);
  patient.health = 100;
  patient.Poison(1);
  Friend(VURUD, -20);
  EXPECT_TRUE(RunUntil([&] { return Lost(patient) == 0 && !patient.IsPoisoned(); }));
  EXPECT_EQ(friends().statue->health, 100);
}

TEST_F(UnitTest, TheBossStaysWhereItFell) {
  Unit& boss = Enemy(GIANT_BOSS, 0);
  boss.Damage(boss.maxHealth, 1, nullptr);
  // Longer than the roughly 25 seconds after which an ordinary body is removed.
  RunFor(30);
  EXPECT_TRUE(boss.object().activeInScene());
}

}  // namespace
}  // namespace quillmar
