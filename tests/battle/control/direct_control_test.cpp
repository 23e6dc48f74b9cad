/*
 * Plays the battle through raw input: touches and keys are injected, frames run, and the tests
 * look at which unit is controlled and what it does. Selection goes through taps in the selection
 * tests, while the others mostly take control straight through UserInterface. Enemies hold still
 * by default, so whatever moves or strikes does so because of the input. Input takes effect in a
 * later frame, which is why each helper runs a few frames after injecting an event.
 */
#include "battle/battle_test.h"
#include "battle/control/archer_controls.h"
#include "battle/control/controls.h"
#include "battle/control/user_interface.h"
#include "battle/effects/arrow.h"
#include "battle/mining/miner.h"
#include "battle/units/archer.h"
#include "battle/units/duzudiva.h"
#include "battle/units/videvizeve.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/ui/button.h"

namespace quillmar {
namespace {

using enum UnitType;
using engine::Input;
using engine::Key;
using engine::Vec2;
using Finger = engine::TouchEvent::Kind;

// Points on the screen, not in the battlefield. kSky is chosen to hit no unit.
constexpr Vec2 kJoystick{160, 160}, kAttackButton{1210, 70}, kBlockButton{1090, 70}, kSky{700, 500};

class DirectControlTest : public BattleTest {
 protected:
  DirectControlTest() {
    HoldStill(enemies());
    RunFor(1);
  }

  static void Touch(Finger kind, Vec2 point, int id = 0) {
    Input::Inject(engine::TouchEvent{kind, id, point});
    RunFor(0.05f);
  }
  // A press and release take about 0.1 s, so two taps in a row count as a double tap. A test that
  // wants two single taps has to wait in between.
  static void Tap(Vec2 point) {
    Touch(Finger::kDown, point);
    Touch(Finger::kUp, point);
  }
  static void Press(Key key, float seconds) {
    Input::Inject(engine::KeyEvent{key, true});
    RunFor(seconds);
    Input::Inject(engine::KeyEvent{key, false});
    RunFor(0.05f);
  }
  // Aims half a unit above the unit's position by default.
  static Vec2 OnScreen(const Unit& unit, Vec2 offset = {0, 0.5f}) {
    return engine::Camera::Main().WorldToScreen(unit.position().xy() + offset);
  }
  static Unit* Controlled() { return UserInterface::ControlledUnit(); }

  template <class Kind = Unit>
  Kind& TakeControl(UnitType type, float x = 0) {
    Unit& unit = field.Spawn(friends(), type, x);
    UserInterface::instance->SetUnitSelected(&unit);
    RunFor(0.1f);
    // The cast to a reference throws if the spawned unit is of another class, so a wrong pairing
    // fails the test at once.
    return dynamic_cast<Kind&>(unit);
  }
};

TEST_F(DirectControlTest, ATapSelectsAndADoubleTapMovesOrEndsControl) {
  level().holdsStill = [](const Unit&) { return true; };
  const Unit &sword = field.Spawn(friends(), VIDEVIZEVE, 0), &giant = field.Spawn(friends(), GIANT, 2.5f);
  // Taps two units to the side or just below the feet miss, while the one below, a single unit
  // off, still hits.
  for (const Vec2 miss : {Vec2{-2, 0}, Vec2{0, -0.4f}}) Tap(OnScreen(sword, miss));
  EXPECT_EQ(Controlled(), nullptr);
  Tap(OnScreen(sword, {1, 0}));
  EXPECT_EQ(Controlled(), &sword);
  EXPECT_EQ(friends().UnitSelected(), &sword);
  const Controls& controls = *field.hud->videvizeveControls;
  EXPECT_TRUE(controls.blockButton->object().activeInScene());
  EXPECT_TRUE(field.star->activeSelf());

  // With a unit under control, the first tap on another changes nothing; the second, coming right
  // after it, moves control over.
  Tap(OnScreen(giant));
  EXPECT_EQ(Controlled(), &sword);
  Tap(OnScreen(giant));
  EXPECT_EQ(Controlled(), &giant);
  EXPECT_FALSE(controls.blockButton->object().activeInScene());

  // The pauses keep these taps apart, so neither the giant's last tap and the first on the sky nor
  // the two on the sky make a pair. The third tap follows the second at once and ends control.
  RunFor(1);
  Tap(kSky);
  RunFor(1);
  Tap(kSky);
  EXPECT_EQ(Controlled(), &giant);
  Tap(kSky);
  EXPECT_EQ(Controlled(), nullptr);
  EXPECT_FALSE(controls.object().activeSelf());
}

TEST_F(DirectControlTest, ASwipeOrAPressOnTheHudSelectsNothing) {
  level().holdsStill = [](const Unit&) { return true; };
  const Vec2 point = OnScreen(field.Spawn(friends(), VIDEVIZEVE, 0));
  // The finger goes down 100 to the right and lifts on the unit. What counts is that it moved, not
  // where it ended.
  Touch(Finger::kDown, point + Vec2{100, 0});
  Touch(Finger::kMove, point);
  Touch(Finger::kUp, point);
  EXPECT_EQ(Controlled(), nullptr);

  UserInterface::instance->isCameraMovementEnabled = false;
  Tap(point);
  UserInterface::instance->isCameraMovementEnabled = true;
  // Covers the whole screen with a button, so the tap lands on the HUD although the unit lies
  // beneath. The check at the end serves both taps: had the first selected the unit, this one
  // would not have undone it.
  engine::Prefab::Parse(R"({ "rect": "fill", "components": { "Button": {} } })").Instantiate(&field.hud->object());
  Tap(point);
  EXPECT_EQ(Controlled(), nullptr);
}

TEST_F(DirectControlTest, DeathOrTheEndOfTheBattleReleasesControl) {
  TakeControl(VIDEVIZEVE).Kill(false, 1, false);
  RunFor(0.1f);
  EXPECT_EQ(Controlled(), nullptr);
  TakeControl(VIDEVIZEVE);
  field.Win();
  RunFor(0.1f);
  EXPECT_EQ(Controlled(), nullptr);
  EXPECT_FALSE(field.hud->selectedUnit->activeSelf());
}

TEST_F(DirectControlTest, TheJoystickMovesTheUnitAndTheCameraFollows) {
  const Unit& sword = TakeControl(VIDEVIZEVE);
  const Controls& controls = *field.hud->currentControls;
  Touch(Finger::kDown, kJoystick + Vec2{200, 0});
  RunFor(2);
  // The finger is 200 away from the centre but the stick stops at about 75, the edge of its
  // travel.
  EXPECT_NEAR(controls.joystick->localPosition().x - controls.joystickOrigin.x, 75, 8);
  Touch(Finger::kUp, kJoystick + Vec2{200, 0});
  // Lets the unit run out, the camera catch up and the stick spring back before they are measured.
  RunFor(2);
  EXPECT_NEAR(sword.position().x, 5, 0.7f);
  EXPECT_NEAR(engine::Camera::Main().object().position().x, sword.position().x, 0.1f);
  EXPECT_NEAR(controls.joystick->localPosition().x, controls.joystickOrigin.x, 1);
}

TEST_F(DirectControlTest, KeysMoveEveryKindAtItsOwnSpeedAndSpaceAttacks) {
  for (const UnitType type : {MINER, VIDEVIZEVE, ARCHER, ARCHER_ELITE, DUZUDIVA, ZADAZODO, GIANT}) {
    SCOPED_TRACE(engine::EnumName(type));
    Unit& unit = TakeControl(type);
    Input::Inject(engine::KeyEvent{Key::kD, true});
    RunFor(2);
    // At full speed the push equals the drag: runPower = mass * drag * speed. Two seconds are
    // enough for the unit to come within 0.3 of it.
    const float speed = unit.runPower / (unit.rigidbody2d->mass * unit.rigidbody2d->drag);
    EXPECT_NEAR(unit.velocity().x, speed, 0.3f);
    // D has been down since before the run. Pressing it again changes little; the release at the
    // end of Press is what stops the unit.
    Press(Key::kD, 0.1f);
    Unit& dummy = field.Spawn(enemies(), GIANT, unit.position().x + 1.5f);
    Press(Key::kSpace, 1);
    EXPECT_TRUE(RunUntil([&] { return dummy.health < dummy.maxHealth; }, 2));
    // Clears the field, so that the next kind strikes its own dummy.
    dummy.RemoveWithoutKilling();
    unit.RemoveWithoutKilling();
  }
}

TEST_F(DirectControlTest, TheButtonsMineGuardAndSummon) {
  field.InitMine({1.2f, Battlefield::kBandMiddle}, nullptr);
  auto& miner = dynamic_cast<Miner&>(field.Spawn(friends(), MINER, 0));
  RunFor(0.1f);
  Tap(OnScreen(miner));
  // Leaves time for a swing begun before the tap to end. From then on the gold must not change, as
  // a controlled miner digs only while the button is held.
  RunFor(2);
  const int byHimself = miner.goldInBag;
  RunFor(2);
  EXPECT_EQ(miner.goldInBag, byHimself);
  Touch(Finger::kDown, kAttackButton);
  EXPECT_TRUE(RunUntil([&] { return miner.IsBagFull(); }, 3.5f));
  Touch(Finger::kUp, kAttackButton);

  const Unit& spear = TakeControl(DUZUDIVA);
  Touch(Finger::kDown, kBlockButton);
  EXPECT_TRUE(RunUntil([&] { return spear.IsBlocking(); }, 0.5f));
  Touch(Finger::kUp, kBlockButton);

  TakeControl(ZADAZODO);
  // The same button means something else to this kind: it summons where the spear unit guarded.
  Touch(Finger::kDown, kBlockButton);
  EXPECT_TRUE(RunUntil([&] { return friends().NumberOfUnitsOfType(MINION) > 0; }, 8));
}

TEST_F(DirectControlTest, AQuarterCircleWithTheButtonLeapsAndFThrows) {
  const auto& sword = TakeControl<Videvizeve>(VIDEVIZEVE);
  const auto turnAndPress = [&](float pause) {
    // The stick goes from the lower right to the right, and the attack comes from a second finger
    // while the first still holds the stick.
    Touch(Finger::kDown, kJoystick + Vec2{50, -50});
    Touch(Finger::kMove, kJoystick + Vec2{70, -5});
    RunFor(pause);
    Touch(Finger::kDown, kAttackButton, 1);
    // Read before the fingers lift and the two seconds run, by which time the leap would be over.
    // A pause of 0.8 s lets the gesture lapse, so the same press no longer leaps.
    const bool leaps = sword.IsInJumpAttack();
    Touch(Finger::kUp, kAttackButton, 1);
    Touch(Finger::kUp, kJoystick + Vec2{70, -5});
    RunFor(2);
    return leaps;
  };
  EXPECT_TRUE(turnAndPress(0));
  EXPECT_FALSE(turnAndPress(0.8f));

  const auto& spear = TakeControl<Duzudiva>(DUZUDIVA);
  Press(Key::kF, 0.1f);
  EXPECT_TRUE(spear.IsThrowingSpear());
}

TEST_F(DirectControlTest, APullShootsTheOppositeWayUnlessItIsWeak) {
  TakeControl(ARCHER);
  const auto shoot = [&](Vec2 pull) -> const Arrow* {
    const Vec2 start{960, 400};
    Touch(Finger::kDown, start);
    Touch(Finger::kMove, start + pull);
    RunFor(1.5f);
    Touch(Finger::kUp, start + pull);
    RunFor(0.1f);
    const engine::Object* arrow = field.hud->archerControlsShoot->arrow;
    return arrow ? arrow->Get<Arrow>() : nullptr;
  };
  // A pull of about 32 is too weak to loose an arrow. The ones below are about 266 long, the root
  // of 220 * 220 + 150 * 150.
  EXPECT_EQ(shoot({-30, -10}), nullptr);
  // Left comes first and right second, so the last arrow flies towards positive x. The camera
  // check after the loop depends on that.
  for (const float way : {-1.f, 1.f}) {
    RunFor(1);
    const Arrow* arrow = shoot({-220 * way, -150});
    ASSERT_NE(arrow, nullptr);
    EXPECT_GT(arrow->rigidbody2d->velocity.x * way, 10);
    EXPECT_GT(arrow->rigidbody2d->velocity.y, 5);
  }

  Touch(Finger::kDown, {1250, 690});
  RunFor(2);
  EXPECT_GT(engine::Camera::Main().object().position().x, 12) << "the arrow-cam button follows the shot";
}

}  // namespace
}  // namespace quillmar
