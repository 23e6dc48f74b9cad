/*
 * Puts statues and barricades through battles and checks how they fall, earn, heal, block the way
 * and turn see-through. The statue prefabs and other level settings are taken up when the field
 * restarts, so tests that change them restart first and look at the statue afterwards. Many checks
 * depend on elapsed time, because income, healing and fading proceed as the simulation runs.
 */
#include <set>

#include "battle/battle_test.h"
#include "battle/effects/health_bar.h"
#include "battle/effects/small_effects.h"
#include "battle/structures/barricade.h"
#include "battle/structures/see_through.h"
#include "battle/structures/statue.h"
#include "platform/draw/particles.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using StructuresTest = BattleTest;

TEST_F(StructuresTest, AStatueFallsInEveryBattle) {
  // The second round shows that a restart stands the fallen statue up again and that it can be
  // brought down once more.
  for (int battle = 0; battle < 2; ++battle) {
    field.Restart();
    const Statue& statue = *field.enemyStatue;
    for (const UnitType type : {UnitType::GIANT, UnitType::VIDEVIZEVE, UnitType::ARCHER})
      field.Spawn(friends(), type, 12);
    friends().Attack();
    ASSERT_TRUE(RunUntil([&] { return field.winningTeam == &friends(); }, 60));
    EXPECT_THAT(enemies().units, testing::IsEmpty());
    RunFor(2);
    // The statue may topple to either side, so only the size of the angle counts.
    EXPECT_GT(std::abs(statue.object().rotation()), 80);
    EXPECT_EQ(friends().mostForwardUnit, nullptr);
  }
}

TEST_F(StructuresTest, EveryStatueWearsItsSidesColour) {
  const auto picture = [](const Statue& statue) {
    return statue.renderer->object().Require<engine::SpriteRenderer>().sprite.path();
  };
  std::set<std::string> pictures;
  for (const engine::Prefab prefab : engine::Prefab::LoadAll("Statues")) {
    level().friendlyTeam.statue = level().enemyTeam.statue = prefab;
    field.Restart();
    // The enemy's picture is the friendly one with "@red" added to its path, so both sides must
    // use the same statue prefab here.
    EXPECT_EQ(picture(*field.friendlyStatue) + "@red", picture(*field.enemyStatue));
    // The set keeps one entry for prefabs that share a picture, so the final count is of distinct
    // pictures, not of prefabs.
    pictures.insert(picture(*field.friendlyStatue));
  }
  EXPECT_GE(pictures.size(), 7u);
}

TEST_F(StructuresTest, APlainStatueEarnsOnceTheBattleHasStarted) {
  field.hasStarted = false;
  RunFor(6);
  // Six seconds before the start bring nothing, and the 500 is the gold a team begins with.
  EXPECT_EQ(friends().gold, 500);
  field.hasStarted = true;
  RunFor(0.1f);
  EXPECT_EQ(field.ActiveEffects("GoldIncome").size(), 1u) << "only the player sees the income";
  RunFor(5.1f);
  // Both sides have earned 10 in the 5.2 seconds since the start, although just one income effect
  // was drawn.
  EXPECT_EQ(friends().gold, 510);
  EXPECT_EQ(enemies().gold, 510);
}

// The bar shows whenever the statue has been hurt lately, so the gold that it earns must not fly over it.
TEST_F(StructuresTest, TheIncomeRisesClearOfTheStatuesBar) {
  for (const engine::Prefab prefab : engine::Prefab::LoadAll("Statues")) {
    SCOPED_TRACE(prefab.path());
    level().friendlyTeam.statue = prefab;
    field.Restart();
    const engine::Box bar = field.friendlyStatue->healthBar->Area();
    for (const char* effect : {"GoldIncome", "GoldIncomeSash"}) {
      // A statue need not show both effects, so one that does not appear within six seconds is
      // skipped and not counted as a failure.
      if (!RunUntil([&] { return !field.ActiveEffects(effect).empty(); }, 6)) continue;
      const engine::Text& label = *field.ActiveEffects(effect).back()->GetInChildren<engine::Text>();
      // The label moves as it rises, so it is compared with the bar every tenth of a second and
      // not only where it starts.
      for (float seconds = 0; seconds < 1.2f; seconds += 0.1f) {
        EXPECT_FALSE(label.Bounds().Overlaps(bar)) << effect << " at " << seconds << " s";
        RunFor(0.1f);
      }
    }
  }
}

TEST_F(StructuresTest, AMainStatueEarnsAndHealsForThePlayerOnly) {
  level().friendlyTeam.statue = level().enemyTeam.statue = engine::Prefab::Load("Statues/Main");
  // A battle of 13 seconds goes first, so that timers which survived the restart would upset the
  // sums below.
  RunFor(13);
  field.Restart();
  field.friendlyStatue->health = field.enemyStatue->health = 500;
  field.friendlyStatue->Poison(50);
  RunFor(11);
  // Eleven seconds hold two payments of 20 and three healings of 5, which gives 540 gold and 515
  // health. The poison must not show in the health, and the enemy's equal statue gains nothing.
  EXPECT_EQ(friends().gold, 500 + 2 * 20);
  EXPECT_EQ(field.friendlyStatue->health, 500 + 3 * 5);
  EXPECT_EQ(enemies().gold, 500);
  EXPECT_EQ(field.enemyStatue->health, 500);
}

TEST_F(StructuresTest, ABarricadeHoldsAnArmyUntilItCrumbles) {
  const Barricade& barricade = field.InitBarricade(-1);
  const Unit& giant = field.Spawn(friends(), UnitType::GIANT, -6);
  friends().Attack();
  EXPECT_FALSE(barricade.healthBar->IsVisible());
  ASSERT_TRUE(RunUntil([&] { return barricade.healthBar->IsVisible(); }));
  ASSERT_TRUE(RunUntil([&] { return field.barricades.empty(); }, 60));
  // The giant set out from -6 towards a barricade at -1. Being still left of 0 when it crumbles
  // shows that he was held, and only then may he pass 3.
  EXPECT_LT(giant.position().x, 0);
  EXPECT_GE(StoneParticleSystem::instance->particleSystem->particleCount(), 50);
  EXPECT_TRUE(RunUntil([&] { return giant.position().x > 3; }));

  const Barricade& again = field.InitBarricade(-1);
  EXPECT_EQ(again.health, again.maxHealth);
  // Hidden bars are counted too, so a bar left over from an earlier use of the object would be
  // found.
  EXPECT_EQ(again.object().GetAllInChildren<HealthBar>(true).size(), 1u);
}

}  // namespace
}  // namespace quillmar

namespace quillmar {
namespace {

TEST_F(StructuresTest, AStatueFadesWhileALivingFigureStandsBehindIt) {
  Statue& statue = *field.friendlyStatue;
  const auto& look = statue.renderer->object().Require<SeeThrough>();
  const float x = statue.position().x, y = statue.position().y;
  // A lower y is nearer to the viewer: y - 0.5 stands in front of the statue and y + 0.5 behind
  // it.
  Unit& before = field.Spawn(friends(), UnitType::MINER, x, y - 0.5f);
  RunFor(0.5f);
  EXPECT_EQ(look.Alpha(), 1) << "a figure in front hides nothing";
  EXPECT_FALSE(look.Hides(before));

  Unit& behind = field.Spawn(friends(), UnitType::MINER, x, y + 0.5f);
  // Hides answers at once from the positions, while the alpha needs some time to follow, hence the
  // half second before it is read.
  EXPECT_TRUE(look.Hides(behind));
  RunFor(0.5f);
  EXPECT_LT(look.Alpha(), 0.7f);

  // The body stays behind the statue, so the return to full alpha shows that the dead are left
  // out.
  behind.Kill(false, 1, false);
  RunFor(1.5f);
  EXPECT_EQ(look.Alpha(), 1) << "the fallen are not looked for";
}

TEST_F(StructuresTest, AFadedStatueHoldsStillWhileAFigureStepsInAndOutBehindIt) {
  Statue& statue = *field.friendlyStatue;
  const auto& look = statue.renderer->object().Require<SeeThrough>();
  const engine::Vec3 at = statue.position();
  Unit& fighter = field.Spawn(friends(), UnitType::MINER, at.x, at.y + 0.5f);
  RunFor(0.5f);
  ASSERT_LT(look.Alpha(), 0.7f);
  float brightest = look.Alpha();
  // The figure changes sides every 12 frames, or 0.2 seconds, for 2.4 seconds in all. That is too
  // short a stay in front for the statue to regain its full colour.
  for (int step = 0; step < 12; ++step) {
    const bool isBehind = step % 2 == 1;
    fighter.object().SetPosition(at + engine::Vec3(0, isBehind ? 0.5f : -0.5f, 0));
    for (int frame = 0; frame < 12; ++frame) {
      RunFor(1 / 60.f);
      // The peak is taken from every frame, because a brief flash between two steps would
      // otherwise go unseen.
      brightest = std::max(brightest, look.Alpha());
    }
  }
  EXPECT_LT(brightest, 0.7f) << "no flicker as a figure steps to and fro";
}

}  // namespace
}  // namespace quillmar
