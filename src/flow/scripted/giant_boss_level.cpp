/*
 * Runs the last battle through phases marked by three flags: the fight for the statue, the boss
 * phase, the boss's entry and the finale. Messages from the statue's clip set the first flag and
 * start a timed chain of shock wave, eruption and boss. UpdateWinCondition reads the flags on
 * every frame to pick what decides the level and where the camera looks, while the ShouldUnit
 * methods hold units still to match. Once the boss is dead, EndSequenceBegin takes over.
 */
#include "flow/scripted/giant_boss_level.h"

#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "flow/game.h"
#include "platform/core/random.h"
#include "platform/draw/camera.h"
#include "platform/draw/particles.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/settings.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<GiantBossLevel>();

constexpr SoundCue kBreakCue{0.7f, SoundCue::kAnywhere, 1, MixerGroup::DEFAULT};
constexpr SoundCue kEruptionCue{6, SoundCue::kOnScreen, 1, MixerGroup::DEFAULT};

// Seconds after the statue has burst.
constexpr float kShockWaveDelay = 2.2f, kEruptionDelay = 6.5f, kBossDelay = 8.5f;

constexpr float kShockWaveReach = 5, kShockWaveDamage = 20, kShockWaveStunSeconds = 2;
constexpr float kLeastShockWaveForce = 320, kMostShockWaveForce = 720;

/// The boss is posed out of sight, and a moment later put just behind its wall.
constexpr float kBossHidingPlace = 10, kBossEntrance = 2, kBossPosingSeconds = 0.1f;
constexpr float kViewBeforeStatue = 4.5f, kCameraShare = 0.1f;

// A layer that is null or has no Animator is passed over.
void Trigger(engine::Object* layer, std::string_view trigger) {
  if (auto* animator = layer ? layer->GetInChildren<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

}  // namespace

void GiantBossLevel::Describe(engine::Fields& fields) {
  Level::Describe(fields);
  fields("giantBossMusic", giantBossMusic);
}

void GiantBossLevel::Listen(engine::Messages& messages) {
  Level::Listen(messages);
  // From here on the enemy's gold is held at 0, its spawn groups stop, and friendly units stand
  // still until SpawnGiant sets isGiantAlive.
  messages("BeginBossPhase", [this] { hasSpawnedSuperGiant = true; });
  messages("ExplosionParticleEffect", [this] { ExplosionParticleEffect(); });
  messages("SwitchGiantWithSpineUnit", [this] { SwitchGiantWithSpineUnit(); });
}

bool GiantBossLevel::ShouldUnitCheer(const Unit& unit) const {
  using enum UnitType;
  const bool isGiant = unit.type == GIANT || unit.type == GIANT_BOSS || unit.type == GIANT_LEADER;
  return !isGiant && game().winningTeam && unit.team == game().winningTeam;
}

bool GiantBossLevel::ShouldUnitStandStill(const Unit& unit) const {
  if (unit.IsFriendly() && (hasStartedWinSequence || (hasSpawnedSuperGiant && !isGiantAlive))) return true;
  return game().winningTeam && unit.team == game().winningTeam;
}

void GiantBossLevel::UpdateLevel() {
  Level::UpdateLevel();
  if (!Game::IsFullyInitialized) return;
  if (hasSpawnedSuperGiant) enemies().gold = 0;
  if (engine::Input::KeyPressed(engine::Key::kH) && engine::settings::Developer()) FellEnemyForTesting();
}

void GiantBossLevel::UpdateSpawnGroups() {
  if (!hasSpawnedSuperGiant) Level::UpdateSpawnGroups();
}

// The finale is tested first because isGiantAlive stays set after the boss falls. The base version
// is not called, so nothing here turns a fallen enemy statue into a win, while a fallen friendly
// statue loses in every phase.
void GiantBossLevel::UpdateWinCondition() {
  if (hasStartedWinSequence) {
    if (!Game::IsPaused()) (this->*state)();
    if (!isCameraLookingAtDuzudiva) LookAt(giant->position().x);
  } else if (isGiantAlive) {
    if (giant->IsDead()) EndSequenceBegin();
  } else if (hasSpawnedSuperGiant) {
    LookAt(enemies().statue->position().x - kViewBeforeStatue);
  }
  if (friends().statue->IsDead()) game().Lose();
}

void GiantBossLevel::LookAt(float x) {
  ReleaseUnit();
  game().SetCameraPosition(x, kCameraShare);
}

// One press fells the statue; another, once the boss has entered, skips the dead statue and fells
// the boss.
void GiantBossLevel::FellEnemyForTesting() {
  for (SpawnGroup& group : friendlyTeam.spawnGroups) group.hasSpawned = true;
  desperationSpawnGroup.hasSpawned = true;
  for (Unit* foe : std::initializer_list<Unit*>{enemies().statue, giant}) {
    if (!foe || foe->IsDead()) continue;
    foe->health = 0;
    foe->Kill(false, 1, false);
  }
}

void GiantBossLevel::ExplosionParticleEffect() {
  const Statue& statue = *enemies().statue;
  statue.object().GetInChildren<engine::ParticleSystem>(true)->object().SetActive(true);
  PlaySound("GiantStatueBreak2", statue.position(), kBreakCue);
}

// Swaps the stone for a GIANT figure that already hangs below the statue, placed at the stone's
// depth. The delays all count from here: shock wave at 2.2 seconds, eruption at 6.5, boss at 8.5.
void GiantBossLevel::SwitchGiantWithSpineUnit() {
  const engine::Object& statue = enemies().statue->object();
  engine::Object& stone = statue.GetInChildren<engine::Animator>()->object();
  stone.SetActive(false);
  for (Unit* figure : statue.GetAllInChildren<Unit>(true)) {
    if (figure->type != UnitType::GIANT) continue;
    figure->object().SetActive(true);
    figure->object().SetZ(stone.position().z);
  }
  SoundManager::Instance().PlayMusicBg(giantBossMusic, true);
  CallLater("HitUnits", kShockWaveDelay, [this] { HitUnits(); });
  CallLater("backgroundParticleChange", kEruptionDelay, [this] { backgroundParticleChange(); });
  CallLater("SpawnGiant", kBossDelay, [this] { SpawnGiant(); });
}

void GiantBossLevel::HitUnits() {
  const engine::Vec2 centre = enemies().statue->position().xy();
  // A copy, since those who die leave the list.
  for (Unit* unit : std::vector(friends().units)) {
    const engine::Vec2 place = unit->position().xy();
    // Hits only units to the left of the statue and nearer than 5 units. With the statue at x 30,
    // a unit at 26 on its level is hit, one at 25 or 31 is not.
    if (place.x >= centre.x || engine::Distance(place, centre) >= kShockWaveReach) continue;
    unit->Damage(kShockWaveDamage, -1, nullptr);
    if (unit->rigidbody2d && !unit->IsFalling())
      unit->rigidbody2d->AddForce({-engine::Random::Range(kLeastShockWaveForce, kMostShockWaveForce), 0});
    // Asked after the damage, which may have killed the unit.
    if (!unit->IsDead()) unit->Stun(kShockWaveStunSeconds, true);
  }
}

void GiantBossLevel::backgroundParticleChange() {
  Trigger(middlegroundObject, "EndBossParticles");
  Trigger(backgroundObject, "EndBossParticles2");
  PlaySound("EndExplosion", engine::Camera::Main().object().position(), kEruptionCue);
}

// The boss joins no build queue, so its place is counted here: its death counts it out again.
void GiantBossLevel::SpawnGiant() {
  giant = enemies().BuildUnit(UnitType::GIANT_BOSS, true);
  giant->FaceDirection(-1);
  giant->skeletonAnimation->scaleX = -1;
  giant->Attack();
  giant->PlayAnimation("Giant-Attack2", false);
  giant->SetPosition({enemies().WallX() + kBossHidingPlace, giant->position().y, 0});
  // Set after `giant`, which UpdateWinCondition reads as soon as this is true. It also lets
  // friendly units move again and ends the forced view of the statue.
  isGiantAlive = true;
  CallLater("EnableGiantRenderer", kBossPosingSeconds, [this] { EnableGiantRenderer(); });
}

// With the wall at x 40 the boss is posed at 50 and enters at 42.
void GiantBossLevel::EnableGiantRenderer() {
  giant->SetPosition({enemies().WallX() + kBossEntrance, giant->position().y, 0});
}

}  // namespace quillmar
