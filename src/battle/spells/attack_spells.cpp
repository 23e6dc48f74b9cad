/*
 * Two spells that hurt the enemy while they run: a beam fired from the statue at the foremost
 * enemy unit, checked on each frame, and arrows loosed at random on physics steps. Both rely on
 * the life cycle in Spell, where team is set by Init and cleared by OnDisable, so their steps test
 * it before use. Shared helpers decide when a persona casts and weaken the enemy side's damage.
 */
#include "battle/spells/attack_spells.h"

#include "battle/effects/arrow.h"
#include "battle/effects/lazer_beam.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "data/audio/play_sound.h"
#include "platform/core/random.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

namespace Random = engine::Random;
using engine::Time;

const bool kRegistered = engine::Register<TurretPower, ArrowVolley>();

constexpr float kEnemyDamageShare = 0.6f;
/// How near an attacking army comes to the statue before a persona casts.
constexpr float kTurretAlarm = 10, kVolleyAlarm = 30;

/// The arrows begin to fall when this much of the spell remains.
constexpr float kVolleyStart = 0.88f;
/// They are loosed this far behind where they land, and this high.
constexpr float kVolleyReach = 40, kVolleyHeight = 10;
constexpr float kVolleyBandMargin = 0.05f;
constexpr float kVolleyVolume = 2, kTwangChance = 0.8f;

// Measures along x only, from the average position of the enemy's army to this side's statue. A
// side without a statue never counts as attacked.
bool IsAttackedWithin(const Team& side, float distance) {
  const Team& enemy = *side.enemyTeam;
  return enemy.stance == Team::Stance::ATTACK && side.statue &&
         std::abs(enemy.averageMilitaryPositionX - side.statue->position().x) < distance;
}

// The enemy side deals 60 percent: a beam of 100 becomes 60 and an arrow of 10 becomes 6.
float DamageFor(const Team& side, float damage) { return side.IsFriendly() ? damage : damage * kEnemyDamageShare; }

}  // namespace

bool TurretPower::AiShouldCast(const Team& side) const { return IsAttackedWithin(side, kTurretAlarm); }

void TurretPower::OnCast() {
  Announce("StatueTurret");
  Statue* statue = team->statue;
  // A fallen statue is not revived, and healing stops at the maximum: 4500 of 5000 plus 1000 gives
  // 5000.
  if (statue && !statue->IsDead()) statue->health = std::min(statue->health + healthIncrease, statue->maxHealth);
}

void TurretPower::OnFrame() {
  // The base call comes first because it runs a pending OnCast. It can also end the spell, and
  // OnDisable clears team, hence the test after it.
  Spell::OnFrame();
  if (!team || !team->statue) return;
  ShowTurret(true);
  FireWhenReady();
}

void TurretPower::FireWhenReady() {
  const Statue& statue = *team->statue;
  Unit* target = team->enemyTeam->mostForwardUnit;
  if (Time::Now() - lastShootTime <= turretAttackSpeed || !target) return;
  // Leaving here does not touch lastShootTime, so a turret that has waited out its interval fires
  // as soon as a target comes into range.
  if (engine::Distance(target->position(), statue.position()) >= attackRange) return;
  statue.towerPowerAnimator->SetTrigger("Fire");
  AssetCache::GetEffect<LazerBeam>("LazerBeam").Init(*target, std::trunc(DamageFor(*team, turretAttackDamage)), *team);
  lastShootTime = Time::Now();
}

void TurretPower::ShowTurret(bool isShown) const {
  if (team && team->statue) team->statue->towerPowerAnimator->object().SetActive(isShown);
}

void TurretPower::OnDisable() {
  // Must precede the base call, which clears the team through which the statue is found.
  ShowTurret(false);
  Spell::OnDisable();
}

void TurretPower::Describe(engine::Fields& fields) {
  Spell::Describe(fields);
  fields("turretAttackSpeed", turretAttackSpeed)("turretAttackDamage", turretAttackDamage);
  fields("attackRange", attackRange)("healthIncrease", healthIncrease);
}

bool ArrowVolley::AiShouldCast(const Team& side) const { return IsAttackedWithin(side, kVolleyAlarm); }

void ArrowVolley::OnCast() { Announce("ArrowVolley", kVolleyVolume); }

void ArrowVolley::OnPhysicsStep() {
  // With a cooldown of 10 seconds, the arrows start once 1.2 seconds have passed. From then on a
  // chance of 0.1 gives about one arrow in ten physics steps.
  if (team && GetCooldownRatioRemaining() < kVolleyStart && Random::Value() < arrowSpawnChancePerFixedUpdate)
    SpawnArrow();
}

void ArrowVolley::SpawnArrow() {
  Arrow& arrow = AssetCache::GetEffect<Arrow>("VolleyArrow");
  arrow.damage = DamageFor(*team, damage);
  arrow.team = team;
  if (Random::Value() < arrowEffectChance) arrow.Ignite();
  arrow.launchY = Battlefield::YAtDepth(Random::Range(kVolleyBandMargin, 1 - kVolleyBandMargin));
  const auto forward = static_cast<float>(team->direction);
  const float landingX = Random::Range(team->WallX(), team->enemyTeam->WallX());
  // Starts the arrow behind its landing point as seen from the caster: for a landing at x 5,
  // direction 1 starts it at -35 and direction -1 at 45.
  arrow.object().SetPosition(engine::Vec3(landingX - kVolleyReach * forward, kVolleyHeight, 0));
  arrow.Init({forward, 1}, 1, nullptr);
  if (Random::Value() < kTwangChance) {
    PlayPlainSound("ShootBow");
  }
  team->lastProjectileLaunchTime = Time::Now();
}

void ArrowVolley::Describe(engine::Fields& fields) {
  Spell::Describe(fields);
  fields("arrowSpawnChancePerFixedUpdate", arrowSpawnChancePerFixedUpdate);
  fields("arrowEffectChance", arrowEffectChance)("damage", damage);
}

}  // namespace quillmar
