/*
 * Checks what a fight puts on the screen: arrows, damage numbers, health bars, lightning and
 * particle effects. Most effects are pooled: AssetCache hands them out, they switch themselves off
 * when done, and the same object serves again. Many tests therefore use an effect twice and look
 * for traces of the first use. Enemies are held still, so that the places measured stay valid
 * while frames run.
 */
#include "battle/battle_test.h"
#include "battle/effects/arrow.h"
#include "battle/effects/damage_numbers.h"
#include "battle/effects/health_bar.h"
#include "battle/effects/health_tick.h"
#include "battle/effects/lightning.h"
#include "battle/pools/asset_cache.h"
#include "battle/structures/statue.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/line.h"
#include "platform/draw/particles.h"
#include "platform/draw/scene_drawing.h"
#include "platform/tween/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

// The row in which the shots are fired, used as the ground line from which their height is
// counted.
constexpr float kRow = Battlefield::kBandMiddle;

class EffectsTest : public BattleTest {
 protected:
  EffectsTest() { HoldStill(enemies()); }

  /// Shoots level from just left of `x`, and waits for the flight to end.
  Arrow& Shoot(float x, float height, float damage = 10, const char* effect = "Arrow") {
    auto& arrow = AssetCache::GetEffect<Arrow>(effect);
    // A pooled arrow still carries the values of its last shot, so damage, team, row and place are
    // all set before Init sends it off.
    arrow.damage = damage;
    arrow.team = &friends();
    arrow.launchY = kRow;
    arrow.object().SetPosition(engine::Vec3(x - 1, kRow + height, 0));
    arrow.Init({1, 0}, 1, nullptr);
    EXPECT_TRUE(RunUntil([&] { return arrow.hasStopped; }, 2));
    return arrow;
  }
};

TEST_F(EffectsTest, AnArrowHitsOnlyExposedEnemiesOfItsRow) {
  struct Case {
    bool isEnemy;
    float x, rowOffset, height, damage;
  };
  // At a height of 0.6 the arrow hits the body for its plain 10, at 1.4 the head for 16, which is
  // 1.6 times as much. Half a row aside, on the own side or at x = 30 the same shot does nothing.
  for (const Case& c : {Case{true, 0, 0, 0.6f, 10}, Case{true, 0, 0, 1.4f, 16}, Case{true, 0, -0.5f, 0.6f, 0},
                        Case{false, -15, 0, 0.6f, 0}, Case{true, 30, 0, 0.6f, 0}}) {
    Unit& unit = field.Spawn(c.isEnemy ? enemies() : friends(), UnitType::VIDEVIZEVE, c.x, kRow + c.rowOffset);
    // Turns the unit towards the arrow, which comes from the left.
    unit.FaceDirection(-1);
    Shoot(c.x, c.height);
    EXPECT_FLOAT_EQ(unit.maxHealth - unit.health, c.damage) << c.x << " " << c.rowOffset << " " << c.height;
    // Leaves the next shot with its own target alone.
    unit.RemoveWithoutKilling();
  }
}

TEST_F(EffectsTest, AnArrowStaysLongerInTheGroundThanInFlesh) {
  const Arrow& missed = Shoot(-10, 1);
  const Unit& unit = field.Spawn(enemies(), UnitType::VIDEVIZEVE, 0);
  const Arrow& stuck = Shoot(0, 0.6f);
  // Hangs from the unit it struck, so it moves along with it.
  EXPECT_EQ(stuck.object().parent(), &unit.object());
  RunFor(0.4f);
  EXPECT_FALSE(stuck.object().activeSelf());
  EXPECT_TRUE(missed.object().activeSelf());
  EXPECT_FALSE(Shoot(0, 1.4f, 1000).object().activeSelf()) << "a fatal head shot leaves nothing";

  // Given back early and shot again, it forgets the removal that was due.
  missed.object().SetActive(false);
  // The arrow was switched off by hand while its removal was still due. It is then taken from the
  // pool again, as the equal address shows, and has to stay for 3 s after the new shot; an old
  // timer left running could cut that short.
  RunFor(4);
  EXPECT_EQ(&Shoot(-10, 1), &missed);
  RunFor(3);
  EXPECT_TRUE(missed.object().activeSelf());
}

TEST_F(EffectsTest, GutsPoisonAndTheBarShowsTheWorstAilment) {
  Unit& unit = field.Spawn(enemies(), UnitType::GIANT, 0);
  Shoot(-0.5f, 1, 10, "Guts");
  const auto& icon = unit.healthBar->object().Find("statusIndicator")->Require<engine::Image>();
  unit.healthBar->UpdateStatus(unit);
  EXPECT_THAT(icon.sprite.path(), testing::EndsWith("poison"));
  // The poison still lasts, so both ailments apply and the slowing wins the single icon.
  unit.Slow();
  unit.healthBar->UpdateStatus(unit);
  EXPECT_THAT(icon.sprite.path(), testing::EndsWith("slow"));
}

TEST_F(EffectsTest, ANumberGrowsWithTheBlowAndHealingGetsAPlus) {
  using enum HealthTick::DisplayType;
  auto& tick = AssetCache::GetEffect<HealthTick>("HealthTick");
  float lastScale = 0;
  for (const auto& [share, isCrit] : {std::pair{0.01f, false}, {0.5f, false}, {0.6f, false}, {0.6f, true}}) {
    tick.init(1, {}, "7", NORMAL, isCrit, share);
    // std::exchange returns the previous scale and stores the new one, so each size is compared
    // with the one before it. A crit is larger than a plain blow of the same share, 0.6.
    EXPECT_GT(tick.object().localScale().x, std::exchange(lastScale, tick.object().localScale().x));
  }
  // The number has been flying for a while when it is used again, so init must restore its full
  // opacity as well as its text.
  RunFor(0.7f);
  tick.init(1, {}, "7", HEALING, false, 0);
  const auto& text = *tick.object().GetInChildren<engine::Text>();
  EXPECT_EQ(tick.object().localScale().x, lastScale);
  EXPECT_EQ(text.text(), "+7");
  EXPECT_EQ(text.color.a, 1);
}

TEST_F(EffectsTest, LightningJoinsItsPointsAndThenDestroysItself) {
  // A Ref turns false when its object is destroyed, which is how the end of the bolt is seen
  // below. The cache must then supply a live bolt and not the destroyed one.
  const engine::Ref<Lightning> bolt = &AssetCache::GetEffect<Lightning>("Lightning");
  bolt->Create({0, 5, 0}, {1, -5, 0});
  const auto& points = bolt->object().Find("CenterPointSp")->Require<engine::LineRenderer>().points;
  ASSERT_EQ(points.size(), 33u);
  EXPECT_EQ(points.front(), (engine::Vec2{0, 5}));
  EXPECT_EQ(points.back(), (engine::Vec2{1, -5}));
  RunFor(1.1f);
  EXPECT_FALSE(bolt);
  EXPECT_TRUE(AssetCache::GetEffect("Lightning").activeInScene());
}

}  // namespace
}  // namespace quillmar

namespace quillmar {
namespace {

TEST_F(EffectsTest, NumbersOfOneTargetAddUpAndNeighboursStartAboveEachOther) {
  using enum HealthTick::DisplayType;
  Unit& first = field.Spawn(enemies(), UnitType::VIDEVIZEVE, 0);
  Unit& second = field.Spawn(enemies(), UnitType::VIDEVIZEVE, 0.2f);
  // Well above the bars, which the numbers keep clear of, so that only the other numbers move them.
  const engine::Vec3 chest{0, first.healthBar->Area().max.y + 1, kRow};
  HealthTick& merged = DamageNumbers::Show(first, 1, chest, 10, NORMAL, false);
  RunFor(0.1f);
  // The same number takes up the second blow: 10 + 12.5 = 22.5, shown as "22".
  EXPECT_EQ(&DamageNumbers::Show(first, 1, chest, 12.5f, NORMAL, false), &merged);
  EXPECT_EQ(merged.object().GetInChildren<engine::Text>()->text(), "22");
  EXPECT_NE(&DamageNumbers::Show(first, 1, chest, 5, NORMAL, true), &merged) << "a crit shows on its own";

  HealthTick& beside = DamageNumbers::Show(second, 1, chest + engine::Vec3(0.2f, 0, 0), 7, NORMAL, false);
  // Only 0.2 to the side the two texts would overlap, so the second starts at least one text
  // height higher.
  EXPECT_GE(beside.object().position().y, chest.y + DamageNumbers::kHeight);

  // By now the earlier numbers are gone, so neither the sum nor the raised start carries over.
  RunFor(1);
  HealthTick& later = DamageNumbers::Show(first, 1, chest, 3, NORMAL, false);
  EXPECT_EQ(later.object().GetInChildren<engine::Text>()->text(), "3") << "a blow after the others starts afresh";
  EXPECT_FLOAT_EQ(later.object().position().y, chest.y);
}

// Every blow of a fight shows a number, and the struck one's bar shows at once: the number must not cover it.
TEST_F(EffectsTest, ANumberNeverFliesAcrossItsTargetsOwnBar) {
  using enum HealthTick::DisplayType;
  for (Unit* target : {&field.Spawn(enemies(), UnitType::VIDEVIZEVE, 0), &field.Spawn(enemies(), UnitType::GIANT, 4),
                       static_cast<Unit*>(field.enemyStatue.get())}) {
    SCOPED_TRACE(engine::EnumName(target->prefabType));
    // Measured once, as the targets do not move.
    const engine::Box bar = target->healthBar->Area();
    const engine::Box body = target->RendererBounds();
    for (const auto& [type, isCrit] : {std::pair{NORMAL, false}, {NORMAL, true}, {HEALING, false}}) {
      // A blow's number starts above the middle of the body, by 0.28 of its height: for a body
      // from 0 to 2 that is 1.56. A heal starts at the top.
      const float y = type == HEALING ? body.max.y : body.centre().y + body.size().y * 0.28f;
      HealthTick& tick = DamageNumbers::Show(*target, 1, {body.centre().x, y, kRow}, 5, type, isCrit);
      const auto& text = *tick.object().GetInChildren<engine::Text>();
      // Sampled along the whole flight, because a number that starts and ends clear of the bar
      // could still cross it on the way.
      for (float seconds = 0; seconds < DamageNumbers::kShowSeconds; seconds += 0.05f) {
        EXPECT_FALSE(text.Bounds().Overlaps(bar)) << engine::EnumName(type) << " at " << seconds << " s";
        RunFor(0.05f);
      }
    }
  }
}

TEST_F(EffectsTest, OnlySoManyNumbersFlyAtOnceAndTheOldestFadesFirst) {
  using enum HealthTick::DisplayType;
  Unit& target = field.Spawn(enemies(), UnitType::GIANT, 0);
  std::vector<HealthTick*> ticks;
  for (int i = 0; i < DamageNumbers::kMostFlying + 4; ++i) {
    // Shown as crits, which do not merge, and two units apart. The short run after each gives them
    // different ages, so that there is an oldest one.
    ticks.push_back(&DamageNumbers::Show(target, 1, {static_cast<float>(i) * 2 - 20, kRow + 1, kRow}, 5, NORMAL, true));
    RunFor(0.02f);
  }
  EXPECT_EQ(DamageNumbers::Flying(), DamageNumbers::kMostFlying);
  EXPECT_TRUE(ticks.front()->IsFading());
  EXPECT_FALSE(ticks.back()->IsFading());
}

TEST_F(EffectsTest, AFullSkyFadesPlainNumbersBeforeCritsAndHeals) {
  using enum HealthTick::DisplayType;
  Unit& target = field.Spawn(enemies(), UnitType::GIANT, 0);
  const auto at = [](int i) { return engine::Vec3{static_cast<float>(i) * 2 - 20, kRow + 1, kRow}; };
  // The crit and the heal come first and are thus the oldest. If age alone decided, they would be
  // the first to fade.
  HealthTick& crit = DamageNumbers::Show(target, 1, at(0), 5, NORMAL, true);
  RunFor(0.02f);
  HealthTick& heal = DamageNumbers::Show(target, 1, at(1), 5, HEALING, false);
  RunFor(0.02f);
  std::vector<HealthTick*> plain;
  // Starts at 2 for the two numbers already flying, so that again four more than the cap are shown
  // in all.
  for (int i = 2; i < DamageNumbers::kMostFlying + 4; ++i) {
    // Each on a target of its own, so that none merges.
    Unit& struck = field.Spawn(enemies(), UnitType::VIDEVIZEVE, static_cast<float>(i));
    plain.push_back(&DamageNumbers::Show(struck, 1, at(i), 5, NORMAL, false));
    RunFor(0.02f);
  }
  EXPECT_EQ(DamageNumbers::Flying(), DamageNumbers::kMostFlying);
  EXPECT_FALSE(crit.IsFading()) << "a crit outlives the cap";
  EXPECT_FALSE(heal.IsFading()) << "so does a heal";
  EXPECT_TRUE(plain.front()->IsFading());
  EXPECT_FALSE(plain.back()->IsFading());
}

/// Where each graphic stood among these in the last drawing.
std::vector<int> DrawingRanks(const std::vector<engine::ParticleSystem*>& systems) {
  // A rank is the number of systems drawn earlier, so drawnAt values of 12, 7 and 9 give 2, 0 and
  // 1. Ranks can be compared between two drawings, where the raw values would differ.
  std::vector<int> ranks;
  for (const engine::ParticleSystem* each : systems) {
    ranks.push_back(static_cast<int>(std::ranges::count_if(
        systems, [&](const engine::ParticleSystem* other) { return other->drawnAt < each->drawnAt; })));
  }
  return ranks;
}

TEST_F(EffectsTest, EffectsPutAwayTheirSpentParticlesAndDrawThemInTheSameOrderWhenUsedAgain) {
  struct Case {
    const char* effect;
    std::size_t systems;
  };
  // The splat and the crack outlast the rest.
  for (const Case& c : {Case{"Blood", 3}, Case{"GroundSlam", 5}}) {
    engine::Object& effect = AssetCache::GetEffect(c.effect);
    const std::vector<engine::ParticleSystem*> systems = effect.GetAllInChildren<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), c.systems) << c.effect;
    const auto live = [&] { return std::ranges::count_if(systems, &engine::ParticleSystem::isLive); };
    std::vector<int> firstRanks;
    for (int use = 0; use < 2; ++use) {
      // The first use was started by GetEffect; the second wakes the same object, as the pool
      // does.
      if (use > 0) effect.SetActive(true);
      RunFor(engine::kFrameSeconds);
      engine::DrawList list;
      engine::DrawScene(list);
      EXPECT_TRUE(std::ranges::all_of(systems, [](const auto* each) { return each->particleCount() > 0; }));
      // Ties of layer and depth go by the order in which the graphics came to life.
      if (use == 0) firstRanks = DrawingRanks(systems);
      // The parts are put away at different times. If they came back to life in another order,
      // ties would be drawn differently on the second use.
      EXPECT_EQ(DrawingRanks(systems), firstRanks) << c.effect << " is drawn in the order of its first use";

      RunFor(1);
      EXPECT_EQ(live(), 1) << c.effect << " has only its longest lived part left to draw";
      // The effect switches itself off when its last part is spent. By then the parts put away
      // earlier must be enabled again, or the next use would lack them.
      EXPECT_TRUE(RunUntil([&] { return !effect.activeSelf(); }, 4));
      EXPECT_TRUE(std::ranges::all_of(systems, &engine::ParticleSystem::enabled)) << "ready for the next use";
    }
  }
}

TEST_F(EffectsTest, ASplashHoldsItsSplatWhereItsClipPutsItForItsWholeLife) {
  engine::Object& blood = AssetCache::GetEffect("Blood");
  const engine::Object& splat = *blood.Find("Splat");
  std::vector<engine::Vec3> spots;
  for (int use = 0; use < 2; ++use) {
    if (use > 0) blood.SetActive(true);
    // Read before a frame has run, so the splat must be in its place from the moment the effect is
    // switched on.
    spots.push_back(splat.localPosition());
    EXPECT_LE(std::abs(spots.back().x), 0.4f) << "at a point of its clip";
    RunFor(2);
    EXPECT_EQ(splat.localPosition(), spots.back());
    // The animator stops once the pose is set, which saves work but must not last: left disabled,
    // it could pick no point on the next use.
    EXPECT_FALSE(blood.Require<engine::Animator>().enabled()) << "a clip held still rests";
    EXPECT_TRUE(RunUntil([&] { return !blood.activeSelf(); }, 4));
    EXPECT_TRUE(blood.Require<engine::Animator>().enabled()) << "ready for the next use";
  }
  EXPECT_NE(spots[0], spots[1]) << "each use picks its own point";
}

TEST_F(EffectsTest, DamageNumbersLeanAndACritStandsUpright) {
  using enum HealthTick::DisplayType;
  auto& tick = AssetCache::GetEffect<HealthTick>("HealthTick");
  const auto& text = *tick.object().GetInChildren<engine::Text>();
  tick.init(1, {}, "7", NORMAL, false, 0.1f);
  EXPECT_TRUE(text.italic);
  EXPECT_TRUE(text.bold) << "italic keeps the template's face";
  // The same number is used again, so the crit has to clear the slant that the plain blow left
  // behind.
  tick.init(1, {}, "7", NORMAL, true, 0.1f);
  EXPECT_FALSE(text.italic);
  EXPECT_TRUE(text.bold);
}

TEST_F(EffectsTest, ABarFollowsEachWoundAndHealBackAndForth) {
  Unit& unit = field.Spawn(friends(), UnitType::VIDEVIZEVE, -20);
  // The search includes inactive children, as the bar may be hidden before the first wound.
  const auto& fill = *unit.object().GetInChildren<engine::Slider>(true);
  const auto shows = [&] { return fill.value() == unit.health / unit.maxHealth; };
  unit.Damage(10, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL, false);
  RunFor(0.1f);
  const float wounded = fill.value();
  EXPECT_TRUE(shows());
  unit.Damage(10, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL, false);
  RunFor(0.1f);
  EXPECT_TRUE(shows());
  EXPECT_LT(fill.value(), wounded);
  // Takes the health from 20 below the maximum back to 10 below, an amount drawn before. A bar
  // that skips redrawing for values it knows would stay at the lower one.
  unit.Heal(10, false, false);
  RunFor(0.1f);
  EXPECT_TRUE(shows());
  EXPECT_EQ(fill.value(), wounded) << "back to an amount it showed before";
}

TEST_F(EffectsTest, OverlappingBarsFadeBehindTheNearerOneButNotTheSelectedUnits) {
  // The enemy holds still and takes no frame steps, so these are friends, who may shuffle in their line.
  Unit& one = field.Spawn(friends(), UnitType::VIDEVIZEVE, -20, Battlefield::BATTLEFIELD_BOTTOM + 0.2f);
  Unit& two = field.Spawn(friends(), UnitType::VIDEVIZEVE, -19.9f, Battlefield::BATTLEFIELD_BOTTOM + 0.25f);
  Unit& apart = field.Spawn(friends(), UnitType::VIDEVIZEVE, -14);
  for (Unit* unit : {&one, &two, &apart}) unit->Damage(10, 1, nullptr, false, true, Unit::DAMAGE_TYPE::NORMAL, false);
  // The unit with the smaller y stands nearer. Both are worked out anew on each call, since the
  // friends may swap places while frames run.
  const auto nearer = [&] { return one.position().y < two.position().y ? &one : &two; };
  const auto farther = [&] { return nearer() == &one ? &two : &one; };
  RunFor(0.5f);
  ASSERT_TRUE(one.healthBar->IsVisible() && two.healthBar->IsVisible());
  EXPECT_EQ(nearer()->healthBar->Alpha(), 1);
  EXPECT_EQ(farther()->healthBar->Alpha(), HealthBar::kCrowdedAlpha);
  EXPECT_EQ(apart.healthBar->Alpha(), 1);
  // Long enough for the last wound to stop being news, after which even a bar that nothing
  // overlaps is dimmed.
  RunFor(HealthBar::kNewsSeconds);
  EXPECT_EQ(apart.healthBar->Alpha(), HealthBar::kRestingAlpha) << "an old wound's bar rests";

  // Settled once and kept, because the unit is moved below and must stay the same one. The fresh
  // wound keeps its bar from resting, and the place just behind the other unit would dim it if it
  // were not favoured.
  Unit& chosen = *farther();
  chosen.Damage(10, 1, nullptr, false, true, Unit::DAMAGE_TYPE::NORMAL, false);
  chosen.healthBar->SetFavoured(true);
  chosen.object().SetPosition(nearer()->position() + engine::Vec3(0, 0.05f, 0));
  RunFor(0.1f);
  EXPECT_EQ(chosen.healthBar->Alpha(), 1) << "the selected unit's bar shows, though another lies in front";
}

}  // namespace
}  // namespace quillmar
