/*
 * Runs one night as a chain of steps: OnFrame calls the current step through a member pointer, and
 * a step names its successor with MoveOn. Initialize must come first, since it sets the first
 * step, reads the night's number and either sets up a new company or rebuilds the stored one. The
 * wave is scheduled once, then Night brightens the sky until its time is up, and WaitForWin stores
 * the survivors in ReduvazAvozaData, where the next night's RestoreArmy finds them. Lightning runs
 * beside the steps and shares the sky's colour with Night.
 */
#include "flow/survival/reduvaz_avoza.h"

#include <numbers>

#include "battle/effects/lightning.h"
#include "battle/effects/small_effects.h"
#include "battle/pools/asset_cache.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/progress_timmer.h"
#include "flow/hud/start_of_game_scroll.h"
#include "foundation/prefs/game_res.h"
#include "foundation/sdk.h"
#include "foundation/text/ui_extensions.h"
#include "platform/core/random.h"
#include "platform/draw/camera.h"
#include "platform/draw/particles.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec2;
using engine::Vec3;
using enum UnitType;
namespace Random = engine::Random;

const bool kRegistered = engine::Register<ReduvazAvoza, Rain>();

/// A new run's company, and their places from the statue.
constexpr std::array<std::pair<UnitType, Vec2>, 4> kFirstCompany{
    {{MINER, {-2.5f, 0}}, {DUZUDIVA_ORVELUN, {4, 0}}, {ARCHER, {3, 1}}, {VIDEVIZEVE_REDUVAZ_AVOZA, {3, -1}}}};
constexpr Vec2 kFallenWizardPlace{-2, -0.9f};

/// The share of the night over which the wave comes, and the seconds that chance adds to it.
constexpr float kWaveShare = 0.5f, kWaveSlack = 0.35f;
// The sky's brightness at nightfall, and the rate per second at which the shown colour closes on
// its target.
constexpr float kDarkest = 0.2f, kSkyEasing = 2;
/// How much faster a night with no zombie left passes.
constexpr float kQuietNightSpeed = 11;
constexpr int kCrowdThatStopsRain = 45;
constexpr float kSecondsBeforeWin = 2, kSunriseSeconds = 6;

constexpr float kLeastLightningGap = 8, kMostLightningGap = 28, kMostRepeatGap = 0.3f, kRepeatChance = 0.5f;
constexpr int kMostRepeats = 2;
constexpr float kLightningRange = 10, kLightningLean = 1, kLightningHalfHeight = 5, kLightningZ = 19;
constexpr SoundCue kThunderCue{1, SoundCue::kAnywhere, 50, MixerGroup::DUCK2};

constexpr engine::Color Grey(float brightness) { return {brightness, brightness, brightness, 1}; }

// Leaves a wizard as scenery: the unit and its collider are disabled, its body is kinematic, and
// its death animation is put at its end, so that he already lies there instead of falling.
void LayFallenWizard(Vec2 place) {
  Unit& wizard = *Unit::CreateUnit(ZADAZODO);
  wizard.SetEnabled(false);
  wizard.collider2d->SetEnabled(false);
  wizard.rigidbody2d->kinematic = true;
  wizard.SetPosition(Vec3(place));
  engine::TrackEntry* death = wizard.PlayAnimation(wizard.DeathAnimations().front(), false);
  death->trackTime = death->AnimationEnd();
}

/// Whoever saw the dawn is alive at dusk, also if his greatest health has shrunk since.
void Wound(Unit& unit, float loss) { unit.health = std::max(unit.maxHealth - loss, 1.f); }

}  // namespace

void ReduvazAvoza::WaveUnit::Describe(engine::Fields& fields) { fields("unitType", unitType)("value", value); }

void ReduvazAvoza::Describe(engine::Fields& fields) {
  Level::Describe(fields);
  fields("nightTime", nightTime)("waveUnits", waveUnits)("endlessLevelMusic", endlessLevelMusic);
  fields("scalingFactor", scalingFactor)("scalingPeriod", scalingPeriod);
}

void ReduvazAvoza::LoadBackground() {
  Level::LoadBackground();
  const auto night = static_cast<std::size_t>(ReduvazAvozaData::_currentDay());
  // The track changes with the night and starts over after the last: with 3 clips, night 4 plays
  // clip 1. The list must not be empty, since its size is the divisor.
  SoundManager::Instance().PlayMusicBg(endlessLevelMusic.at(night % endlessLevelMusic.size()), true);
  zombiesBackground = backgroundObject->GetInChildren<ReduvazAvozaNightBackground>()->object().Get<engine::Graphic>();
  rain = foregroundObject->GetInChildren<Rain>()->object().GetInChildren<engine::ParticleSystem>();
}

void ReduvazAvoza::DestroyBackground() {
  Level::DestroyBackground();
  DestroyTagged("Sun");
}

void ReduvazAvoza::Initialize() {
  state = &ReduvazAvoza::Begin;
  currentDay = ReduvazAvozaData::_currentDay();
  // Nights count from 0, which stands for a new run, so the scroll below shows the number plus
  // one.
  currentDay > 0 ? RestoreArmy() : StartRun();
  sdk::UIExtensions::SetText(game().hud->startOfGameScroll->Title(), "endless_survivors", sdk::StateCapText::FirstCap,
                             sdk::FormatText::F_Int, currentDay + 1);
  zombiesKilledBefore = ReduvazAvozaData::_zombiesKilled();
}

void ReduvazAvoza::StartRun() {
  Team& army = *game().friendlyTeam;
  const Vec2 statue = army.statue->position().xy();
  for (const auto& [kind, place] : kFirstCompany) army.BuildUnit(kind, true)->SetPosition(Vec3(statue + place));
  LayFallenWizard(statue + kFallenWizardPlace);
}

// The two stored lists run in parallel, so a skipped entry still uses up its index. They hold the
// health lost, not the health left: a loss of 30 from a greatest health of 100 gives 70.
void ReduvazAvoza::RestoreArmy() {
  Team& army = *game().friendlyTeam;
  const ReduvazAvozaData::Units stored = ReduvazAvozaData::_units();
  for (std::size_t i = 0; i < stored.units.size(); ++i)
    if (stored.units[i] != STATUE) Wound(*army.BuildUnit(stored.units[i], true), stored.healthLoss[i]);
  Wound(*army.statue, ReduvazAvozaData::_statueHealthLost());
  // LoadAi, which follows, hands the side its starting gold.
  army.gold = friendlyTeam.startingGold = ReduvazAvozaData::_gold();
}

// Must run once a night, since it moves the run on to the next day; WaitForWin leaves its step
// right after the call.
void ReduvazAvoza::SaveRun() {
  const Team& army = *game().friendlyTeam;
  ReduvazAvozaData::Units survivors;
  for (const Unit* unit : army.units) {
    if (unit->type == MINION) continue;
    survivors.units.push_back(unit->prefabType);
    survivors.healthLoss.push_back(unit->maxHealth - unit->health);
  }
  // Orders still in the queue are not stored as units, so their cost goes back into the gold: 200
  // in hand and two orders at 150 are stored as 500.
  int gold = army.gold;
  for (const Team::UnitBuildQueue& order : army.buildQueue) gold += Unit::GetUnitData(order.type)->GetCost(true);

  ReduvazAvozaData::SetUnits(std::move(survivors.units), std::move(survivors.healthLoss));
  ReduvazAvozaData::SetGold(gold);
  ReduvazAvozaData::SetStatueHealthLost(army.statue->maxHealth - army.statue->health);
  ReduvazAvozaData::ProgressToNextDay();
  // Read after ProgressToNextDay, so that the records below use the new day's number.
  const int nights = ReduvazAvozaData::_currentDay();
  ReduvazAvozaData::daysSurvivedInLastRun = nights + 1;
  ReduvazAvozaData::SetBestDaysSurvived(nights);
  sdk::GameRes::SetLevel(sdk::Level_type::Endless, nights);
}

void ReduvazAvoza::OnFrame() {
  if (!Game::IsFullyInitialized) return;
  timeElapsed += Time::Delta();
  timeInState += Time::Delta();
  // A lost night must not run on to its dawn, where it would be saved as survived.
  if (!game().hasEnded) {
    (this->*state)();
    game().hud->progressTimmer->UpdateProgress(timeElapsed);
  }
  UpdateLevel();
  if (!game().hasEnded) LightningUpdate();
}

void ReduvazAvoza::UpdateWinCondition() {
  if (game().friendlyStatue->IsDead()) game().Lose();
}

// Without the reset, the next step would count the time spent in this one as its own.
void ReduvazAvoza::MoveOn(State next) {
  state = next;
  timeInState = 0;
}

void ReduvazAvoza::Begin() {
  zombiesBackground->color = Grey(kDarkest);
  game().enemyWall->SetActive(false);
  MoveOn(&ReduvazAvoza::SpawnWaves);
}

void ReduvazAvoza::SpawnWaves() {
  numUnitsSpawned = 0;
  // With a night of 180 seconds, the groups are spread over the first 90 to 90.35.
  SpawnWave(nightTime * kWaveShare + Random::Value() * kWaveSlack, 0);
  MoveOn(&ReduvazAvoza::Night);
}

void ReduvazAvoza::Night() {
  // Half a cosine wave, which climbs from 0 to 1 and is slow at both ends. Halfway through the
  // night it gives 0.5, so the sky heads for a brightness of 0.2 + 0.8 * 0.5 = 0.6.
  const float dawn = (1 - std::cos(std::numbers::pi_v<float> * timeInState / nightTime)) / 2;
  // Moves on from the colour now shown, so the white of a lightning strike fades back into the
  // night.
  zombiesBackground->color =
      engine::Lerp(zombiesBackground->color, Grey(engine::Lerp(kDarkest, 1, dawn)), kSkyEasing * Time::Delta());

  const int zombies = game().enemyTeam->population;
  // Zombies still waiting to spawn must count as well, or the lull before the first group would
  // pass as a quiet night. OnFrame has already added one delta, hence the 1 taken off: 110 seconds
  // pass in 10.
  if (numUnitsSpawned == numUnitsToSpawn && zombies == 0) timeInState += (kQuietNightSpeed - 1) * Time::Delta();
  if (game().friendlyTeam->population + zombies > kCrowdThatStopsRain) rain->Stop();
  if (timeInState > nightTime) MoveOn(&ReduvazAvoza::WaitForWin);
}

void ReduvazAvoza::WaitForWin() {
  // With a dead statue the step stays here, so the night is neither saved nor won.
  if (timeInState <= kSecondsBeforeWin || game().friendlyStatue->IsDead()) return;
  SaveRun();
  game().Win();
  MoveOn(&ReduvazAvoza::Sunrise);
}

void ReduvazAvoza::Sunrise() {
  if (timeInState > kSunriseSeconds) MoveOn(&ReduvazAvoza::End);
}

// The first call finds 0 and just sets a gap, so a night does not open with a strike.
void ReduvazAvoza::LightningUpdate() {
  if (Time::Now() <= nextLightningStrike) return;
  if (nextLightningStrike != 0) StartRoutine(StrikeSequence());
  nextLightningStrike = Time::Now() + Random::Range(kLeastLightningGap, kMostLightningGap);
}

// Places one bolt and strikes it one to three times in the same spot. Each repeat needs another
// draw under 0.5, so half the sequences strike once, a quarter twice and a quarter three times.
engine::Routine ReduvazAvoza::StrikeSequence() {
  const float x = Random::Range(-kLightningRange, kLightningRange);
  lightningTop = {x, -kLightningHalfHeight, kLightningZ};
  lightningBottom = {x + Random::Range(-kLightningLean, kLightningLean), kLightningHalfHeight, kLightningZ};
  LightningStrike();
  for (int repeat = 0; repeat < kMostRepeats && Random::Value() < kRepeatChance; ++repeat) {
    co_await engine::Seconds(Random::Value() * kMostRepeatGap);
    LightningStrike();
  }
}

void ReduvazAvoza::LightningStrike() {
  engine::Object& camera = engine::Camera::Main().object();
  PlaySound("Thunder", camera.position(), kThunderCue);
  Lightning& bolt = AssetCache::GetEffect<Lightning>("Lightning");
  // The bolt's ends are given in the camera's space, so it hangs on the camera with no offset of
  // its own.
  bolt.object().SetParent(&camera, false);
  bolt.object().SetLocalPosition(Vec3{});
  bolt.Create(lightningTop, lightningBottom);
  zombiesBackground->color = engine::kWhite;
}

}  // namespace quillmar
