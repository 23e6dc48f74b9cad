/*
 * Plays the ending of the boss fight as a chain of steps, with `state` naming the one that runs
 * each frame while the game is not paused. EndSequenceBegin stores the camera and clears the
 * field; later steps watch their own clock or a distance and hand over through MoveOn.
 * SpawnDuzudiva takes both fighters out of the simulation, so that clips and script move them. The
 * sounds form a second chain, which the steps ask to advance.
 */
#include "battle/control/user_interface.h"
#include "battle/teams/team.h"
#include "battle/units/duzudiva.h"
#include "battle/units/unit_support.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/scripted/giant_boss_level.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/scroll_view.h"

namespace quillmar {
namespace {

using engine::Camera;
using engine::Time;

struct FinaleCue {
  std::string_view sound;
  bool isAtBoss;
  SoundCue cue;
};

/// In the order of FinaleSound, from its first sound on.
constexpr std::array<FinaleCue, 6> kFinaleCues{{
    {"EndSequence1", false, {1, SoundCue::kAnywhere, 1, MixerGroup::DEFAULT}},
    {"GiantBossLaugh", true, {4, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT}},
    {"EndSequence2", false, {1, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT}},
    {"EndSequence3", false, {1, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT}},
    {"EndSequence4", false, {1, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT}},
    {"GiantBossDeath", true, {3, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT}},
}};

constexpr float kFocusSeconds = 2, kChargeSoundDelay = 1.5f, kFadeOutSeconds = 5;
constexpr float kChargeSpeed = 2.5f, kGrabDistance = 2.9f, kArrivalMargin = 0.2f;

// Seconds into the grab's two clips.
constexpr float kTapsFrom = 2.5f, kTapsUntil = 4.5f, kDeathCryAt = 5, kZoomFrom = 8, kGrabEnds = 11;

/// The time that one tap buys, and the share of the way that the time scale eases each frame.
constexpr float kSecondsPerTap = 0.4f, kTapEasing = 0.4f;
constexpr int kTapsToStruggle = 2, kTapsToBreakFree = 4;
constexpr float kZoomHalfHeight = 1, kZoomShare = 0.005f;

/// Takes a unit out of the simulation, so that only its clips and the script move it, in front of the crowd.
void MakeActor(Unit& unit) {
  unit.SetEnabled(false);
  unit.collider2d->SetEnabled(false);
  unit.rigidbody2d->velocity = {};
  unit.rigidbody2d->kinematic = true;
  unit.skeletonAnimation->timeScale = 1;
  unit.skeletonAnimation->sortingOrder = Game::layerOrder(unit.position().y);
  unit.skeletonAnimation->object().SetLocalScale(unit.originalScale);
}

}  // namespace

// Before the finale cameraY and cameraHalfHeight are still 0, and the early return keeps them from
// being applied. The champion may be null, as it appears only in SpawnDuzudiva.
void GiantBossLevel::OnDestroy() {
  if (!hasStartedWinSequence || !Game::instance || !game().hud) return;
  Camera& camera = Camera::Main();
  camera.halfHeight = cameraHalfHeight;
  camera.object().SetPosition(engine::Vec2{camera.object().position().x, cameraY});
  for (Unit* actor : {giant, duzudiva})
    if (actor) actor->skeletonAnimation->sortingOrder = 0;
  SetFieldInput(true);
  ClearPrompts();
}

void GiantBossLevel::MoveOn(State next) {
  state = next;
  timeOfStateChange = Time::Now();
}

void GiantBossLevel::SetFieldInput(bool isEnabled) {
  if (UserInterface* input = UserInterface::instance)
    input->isUnitSelectionEnabled = input->isCameraMovementEnabled = isEnabled;
  game().backgroundScrollRect->SetEnabled(isEnabled);
}

// A sound asked for out of turn is dropped, not queued, so a step may ask on every frame. The last
// one played doubles as the index of the next cue: after kLaugh, which is 2, only kStruggle, 3,
// passes, and it reads kFinaleCues[2]. After kDeath nothing matches, which keeps the index inside
// the table.
void GiantBossLevel::PlayFinaleSound(FinaleSound sound) {
  const auto played = static_cast<std::size_t>(endSequenceAudio);
  if (static_cast<std::size_t>(sound) != played + 1) return;
  const FinaleCue& next = kFinaleCues[played];
  PlaySound(next.sound, (next.isAtBoss ? giant : duzudiva)->position(), next.cue);
  endSequenceAudio = sound;
}

void GiantBossLevel::EndSequenceBegin() {
  hasStartedWinSequence = true;
  cameraY = Camera::Main().object().position().y;
  cameraHalfHeight = Camera::Main().halfHeight;
  giant->skeletonAnimation->timeScale = 1;
  giant->PlayAnimation("Giant-Stunned", true);

  // With no queue and no gold, nothing is bought to replace the units killed below.
  Team& horde = enemies();
  horde.buildQueue.clear();
  horde.gold = 0;
  for (Unit* unit : std::vector(horde.units))
    if (unit != giant && !unit->IsStructure()) unit->Kill(false, 1, false);
  MoveOn(&GiantBossLevel::MoveCameraToFocusOnGiant);
}

// Only waits. The camera is moved by UpdateWinCondition, which looks at the giant until
// isCameraLookingAtDuzudiva is set.
void GiantBossLevel::MoveCameraToFocusOnGiant() {
  if (TimeInStep() > kFocusSeconds) MoveOn(&GiantBossLevel::SpawnDuzudiva);
}

void GiantBossLevel::SpawnDuzudiva() {
  auto& champion = dynamic_cast<Duzudiva&>(*Unit::CreateUnit(UnitType::DUZUDIVA));
  duzudiva = &champion;
  champion.team = &friends();
  champion.SetPosition({giant->position().x - Game::ScreenWidth(), giant->position().y, 0});
  champion.SetSlotsFromCampaignData(champion.skeletonAnimation);
  champion.skeletonAnimation->SetSkin("Duzudiva");
  champion.madnessEffect->SetActive(false);
  MakeActor(champion);
  // Both actors stand at the same y and so get the same layer; one more draws the champion in
  // front.
  ++champion.skeletonAnimation->sortingOrder;
  champion.PlayAnimation("Duzudiva-Run", true);

  std::erase(enemies().units, giant.get());
  MakeActor(*giant);
  giant->skeletonAnimation->scaleX = -1;

  DisableAllInteractions();
  SetFieldInput(false);
  // The charge sound has to come before the grab, or the laugh and the sounds after it would be
  // dropped. In this delay the run covers 3.75 units.
  CallLater("StartAudioEndSequence", kChargeSoundDelay, [this] { StartAudioEndSequence(); });
  MoveOn(&GiantBossLevel::RunDuzudivaTowardsGiant);
}

void GiantBossLevel::RunDuzudivaTowardsGiant() {
  const float goal = giant->position().x - kGrabDistance;
  engine::Vec3 place = duzudiva->position();
  place.x = engine::MoveTowards(place.x, goal, kChargeSpeed * Time::Delta());
  // Snaps to the exact spot from which both grab clips start. With the giant at x 20 the goal is
  // 17.1, taken from about 16.9 on.
  if (std::abs(place.x - goal) < kArrivalMargin) {
    place.x = goal;
    MoveOn(&GiantBossLevel::StopAndStartTheGrab);
  }
  duzudiva->SetPosition(place);
}

void GiantBossLevel::StopAndStartTheGrab() {
  duzudiva->PlayAnimation("Duzudiva-Lifted", false);
  giant->PlayAnimation("Giant-Grabbng-Duzudiva", false);
  PlayFinaleSound(FinaleSound::kLaugh);
  // Stops UpdateWinCondition from pulling the view back to the giant, which would work against the
  // later zoom.
  isCameraLookingAtDuzudiva = true;
  MoveOn(&GiantBossLevel::WaitForAnimationToPlayOut);
}

void GiantBossLevel::WaitForAnimationToPlayOut() {
  const float time = TimeInStep();
  if (time > kDeathCryAt) PlayFinaleSound(FinaleSound::kDeath);
  if (time > kGrabEnds) {
    MoveOn(&GiantBossLevel::FadeOut);
  } else if (time > kZoomFrom) {
    ZoomInOnDuzudiva();
  } else if (time > kTapsUntil) {
    Time::SetScale(1);
    hud().tapPrompt->SetActive(false);
    PlayFinaleSound(FinaleSound::kBlow);
  } else if (time > kTapsFrom) {
    RunOnTaps();
  }
}

void GiantBossLevel::RunOnTaps() {
  hud().tapPrompt->SetActive(true);
  const bool isTapSpent = Time::Now() - lastScreenTapTime > kSecondsPerTap;
  // Without a fresh tap time slows almost to a stop, but not to 0: a pause would keep
  // UpdateWinCondition from running this step again.
  EaseTimeScale(isTapSpent ? 0 : 1, kTapEasing);

  if (engine::Input::Touches().empty()) {
    screenTapped = false;
  } else if (isTapSpent) {
    lastScreenTapTime = Time::Now();
    // A finger held down renews the time but counts as one tap, until a frame without touches
    // clears screenTapped.
    if (std::exchange(screenTapped, true)) return;
    ++totalTaps;
    if (totalTaps >= kTapsToBreakFree) PlayFinaleSound(FinaleSound::kBreakFree);
    if (totalTaps >= kTapsToStruggle) PlayFinaleSound(FinaleSound::kStruggle);
  }
}

void GiantBossLevel::ZoomInOnDuzudiva() {
  Camera& camera = Camera::Main();
  // A fixed share per frame, so the zoom slows as it nears its goal: 180 frames cover about 59
  // percent of the way.
  camera.halfHeight = engine::Mix(camera.halfHeight, kZoomHalfHeight, kZoomShare);
  camera.object().SetPosition(engine::Lerp(camera.object().position().xy(), duzudiva->position().xy(), kZoomShare));
}

void GiantBossLevel::FadeOut() {
  if (TimeInStep() <= kFadeOutSeconds) return;
  game().hasEnded = true;
  game().winningTeam = &friends();
  game().DelayedWin();
  // Finish does nothing, so the win is declared once although the state is still called.
  MoveOn(&GiantBossLevel::Finish);
}

}  // namespace quillmar
