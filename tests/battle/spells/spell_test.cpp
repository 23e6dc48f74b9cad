/*
 * Casts the shop's spells and measures what they do to units, statues and effects. A spell
 * instance comes from the cache, is started for one side, and counts as active for that side until
 * its cooldown has passed. Two questions come before a cast: MayCast tells whether the spell is
 * allowed at all, and AiShouldCast whether the moment suits a computer-led team.
 */
#include "battle/ai/duzudiva_ai.h"
#include "battle/battle_test.h"
#include "battle/pools/asset_cache.h"
#include "battle/spells/attack_spells.h"
#include "battle/structures/statue.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

using enum UnitType;
using enum ShopData::Item;

class SpellTest : public BattleTest {
 protected:
  // Starts the spell directly without asking MayCast, so tests may cast whatever units the side
  // has. The instance belongs to the cache, and the caller must not destroy it.
  static Spell& Cast(ShopData::Item item, Team& side) {
    Spell& spell = AssetCache::GetSpellInstance(item);
    spell.Init(&side);
    return spell;
  }
};

TEST_F(SpellTest, EverySpellRunsForItsCooldown) {
  for (const ShopData::Item item : engine::EnumValues<ShopData::Item>()) {
    // The loot box is an item without a spell, and the cache throws when asked for one.
    if (item == BASIC_LOOT_BOX) continue;
    SCOPED_TRACE(engine::EnumName(item));
    field.Restart();
    const Spell& spell = Cast(item, friends());
    EXPECT_EQ(spell.GetCooldownRatioRemaining(), 1);
    // The end is pinned to a tenth of a second either way: a cooldown of 10 seconds must still run
    // at 9.9 and be over at 10.1.
    RunFor(spell.cooldown - 0.1f);
    EXPECT_TRUE(friends().IsSpellActive(item));
    EXPECT_FALSE(enemies().IsSpellActive(item));
    RunFor(0.2f);
    EXPECT_FALSE(friends().IsSpellActive(item));
    EXPECT_FALSE(spell.object().activeSelf());
  }
}

TEST_F(SpellTest, SummonsIgnoreThePopulationLimitAndWorkAgain) {
  level().populationLimit = 0;
  for (const ShopData::Item item : {THE_ELITE, THE_ANCIENT_GIANT, GOLDEN_DUZUDIVA, SPAWN_VURUD}) Cast(item, friends());
  // The first cast has to end before the same spell can be cast afresh. VURUD comes once per cast,
  // hence the 2 below, which also needs the first one to be still alive.
  ASSERT_TRUE(RunUntil([&] { return !friends().IsSpellActive(SPAWN_VURUD); }, 60));
  Cast(SPAWN_VURUD, friends());
  RunFor(0.1f);
  for (const auto& [type, count] :
       {std::pair{DUZUDIVA_ELITE, 4}, {ARCHER_ELITE, 4}, {GIANT_LEADER, 1}, {DUZUDIVA_GOLD, 1}, {VURUD, 2}})
    EXPECT_EQ(friends().NumberOfUnitsOfType(type), count) << engine::EnumName(type);
}

TEST_F(SpellTest, ASpellForAKindNeedsThatKind) {
  EXPECT_TRUE(Spell::MayCast(THE_ELITE));
  for (const auto& [item, type] :
       {std::pair{MINER_GOLD_RUSH, MINER}, {VIDEVIZEVE_RAGE, VIDEVIZEVE}, {DUZUDIVA_MADNESS, DUZUDIVA_ORVELUN}}) {
    // The answer must be no before the unit is built and yes right after, which shows that the
    // unit alone makes the difference.
    EXPECT_FALSE(Spell::MayCast(item));
    friends().BuildUnit(type, true);
    EXPECT_TRUE(Spell::MayCast(item));
  }
}

TEST_F(SpellTest, RageMakesASwordsmanDealMore) {
  HoldStill(enemies());
  const Unit& dummy = field.Spawn(enemies(), GIANT, -14);
  field.Spawn(friends(), VIDEVIZEVE, -15);
  const auto damageInEightSeconds = [&] {
    const float before = dummy.health;
    RunFor(8);
    return before - dummy.health;
  };
  // The usual damage must be measured before the rage is cast. If it were 100, the second window
  // of eight seconds would have to bring more than 130.
  const float usual = damageInEightSeconds();
  Cast(VIDEVIZEVE_RAGE, friends());
  EXPECT_GT(damageInEightSeconds(), usual * 1.3f);
  // If the swordsman had not struck at all in the first window, any later damage would satisfy the
  // comparison above, so this rules out an empty baseline.
  EXPECT_GT(usual, 0);
}

TEST_F(SpellTest, APersonaKeepsMadnessForTheChargeAndItAllowsAThrow) {
  const Unit& spear = field.Spawn(enemies(), DUZUDIVA, 15);
  field.Spawn(friends(), VIDEVIZEVE, -15);
  // Asking the prefab casts nothing. The sides start 30 apart, so one second into the attack it is
  // still too early for the spell.
  const Spell& madness = *AssetCache::GetSpellPrefab(DUZUDIVA_MADNESS);
  enemies().Attack();
  RunFor(1);
  EXPECT_FALSE(madness.AiShouldCast(enemies()));
  ASSERT_TRUE(RunUntil([&] { return madness.AiShouldCast(enemies()); }));
  Cast(DUZUDIVA_MADNESS, enemies());
  EXPECT_TRUE(RunUntil([&] { return !field.ActiveEffects("Spear").empty(); }, 5));
  EXPECT_FALSE(spear.IsDead());
}

TEST_F(SpellTest, TheTurretMendsItsStatueAndBurnsOnlyWhatIsNear) {
  HoldStill(enemies());
  Unit& giant = field.Spawn(enemies(), GIANT, 0);
  Statue& statue = *field.friendlyStatue;
  statue.health = 500;
  const Spell& turret = Cast(STATUE_TURRET, friends());
  RunFor(3);
  EXPECT_EQ(statue.health, statue.maxHealth);
  EXPECT_TRUE(statue.towerPowerAnimator->object().activeSelf());
  EXPECT_EQ(giant.health, giant.maxHealth);
  // The giant was out of reach at 0 and is now put close to the statue, where three seconds must
  // cost him more than 100 health.
  giant.SetPosition({-18, Battlefield::kBandMiddle, 0});
  RunFor(3);
  EXPECT_LT(giant.health, giant.maxHealth - 100);
  // Six seconds have already passed, so another full cooldown runs well past the end of the spell.
  RunFor(turret.cooldown);
  EXPECT_FALSE(statue.towerPowerAnimator->object().activeSelf());
  EXPECT_TRUE(field.ActiveEffects("LazerBeam").empty());
}

TEST_F(SpellTest, TheTurretDoesNotRaiseAFallenStatue) {
  // The turret heals its statue, so the statue has to be dead before the cast to show that healing
  // does not revive it.
  field.enemyStatue->Damage(5000, 1, nullptr);
  Cast(STATUE_TURRET, enemies());
  RunFor(1);
  EXPECT_TRUE(field.enemyStatue->IsDead());
}

TEST_F(SpellTest, TheVolleyHurtsEnemiesAllOverTheFieldAndIsClearedAway) {
  // Units of both sides stand still, so lost health comes from the volley and not from a fight
  // with the friendly giant.
  level().holdsStill = [](const Unit&) { return true; };
  std::vector<const Unit*> targets;
  for (const float x : {-20.f, 0.f, 20.f}) targets.push_back(&field.Spawn(enemies(), GIANT, x));
  const Unit& own = field.Spawn(friends(), GIANT, 10);
  const Spell& volley = Cast(RARERODE_RAIN, friends());
  RunFor(volley.cooldown * 0.11f);
  EXPECT_TRUE(field.ActiveEffects("VolleyArrow").empty());
  // The extra ten seconds let the last arrows land and their flames burn out before the field is
  // checked for leftovers.
  RunFor(volley.cooldown + 10);
  for (const Unit* target : targets) EXPECT_LT(target->health, target->maxHealth);
  EXPECT_EQ(own.health, own.maxHealth);
  for (const char* effect : {"VolleyArrow", "ArrowFlame"}) EXPECT_TRUE(field.ActiveEffects(effect).empty()) << effect;
}

}  // namespace
}  // namespace quillmar
