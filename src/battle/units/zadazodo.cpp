/*
 * Drives two timed casts, a stunning blast and a minion summon, through the same steps. CastStun
 * or CastSummon checks readiness, starts the clip, stamps the cooldown and raises a wait flag; Hit
 * later spends that flag and carries out the effect. The minions list ties summoning to its limit:
 * SpawnMinion adds to it, OnFrame prunes it and CanSummon counts it. Init prepares a life by
 * restoring the stun duration and working out that limit.
 */
#include "battle/units/zadazodo.h"

#include "battle/ai/zadazodo_ai.h"
#include "battle/effects/small_effects.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/barricade.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "data/campaign/campaign_data.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec3;

const bool kRegistered = engine::Register<Zadazodo>();

// The fractions of a clip after which he may act again.
constexpr float kAttackOver = 0.8f;
constexpr float kCastOver = 0.9f;

constexpr std::size_t kMostUnitsBlasted = 3;
constexpr float kBlastAhead = 4;
constexpr float kEnemyMinionFactor = 1.5f;
constexpr int kNormalDifficulty = 0;
constexpr float kAvatarHealthFactor = 2;

constexpr SoundCue kBlastCue{1, SoundCue::kAnywhere, 200, MixerGroup::DUCK2};
constexpr SoundCue kSummonCue{0.6f, SoundCue::kOnScreen, 200, MixerGroup::DUCK2};
constexpr SoundCue kMinionCue{0.5f, SoundCue::kOnScreen, 200, MixerGroup::DUCK2};

bool IsFavoured(const Unit& wizard) {
  return wizard.IsFriendly() && IsTournamentAvatar(TournamentData::AvatarType::ZADAZODO);
}

// A victim without a rigidbody is pushed against its own team's direction, so one whose team faces
// -1 gets 1. A victim with no team either takes the direction of the wizard's team.
int BlastDirection(const Unit& wizard, const Unit& victim) {
  if (victim.rigidbody2d) return wizard.DirectionTo(victim);
  return victim.team ? -victim.team->direction : wizard.team->direction;
}

}  // namespace

void Zadazodo::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("stunAnimation", stunAnimation)("summonAnimation", summonAnimation)("stunDuration", stunDuration);
  fields("userControlledDragMultiplier", userControlledDragMultiplier);
  fields("userControlledCooldownMultiplier", userControlledCooldownMultiplier);
}

void Zadazodo::OnCreate() {
  Unit::OnCreate();
  // Keeps the authored duration, so that Init can undo any change made to stunDuration during an
  // earlier life.
  originalStunDuration = stunDuration;
}

void Zadazodo::ResetForReuse() {
  Unit::ResetForReuse();
  lastStunCast = 0;
  isWaitStunCast = isWaitSummon = false;
}

void Zadazodo::Init(Team* side) {
  stunDuration = originalStunDuration;
  SetStats(kStoredLevel);  // the enemy's wizards keep pace with the player's upgrades
  rigidbody2d->kinematic = false;
  minions.clear();
  Unit::Init(side);
  // Raises the maximum and fills health to it in one step: a maximum of 100 leaves both at 200. It
  // follows Unit::Init so that the base set-up cannot overwrite it.
  if (IsFavoured(*this)) health = maxHealth *= kAvatarHealthFactor;
  ai = std::make_unique<ZadazodoAi>(*this);
  maxMinions = MinionLimit();
  // Counts as a cast just made, so the first summon has to wait a full period.
  lastSummonCast = Time::Now();
  SetUnitSkin();
}

// With a passivePower of 4, a friendly wizard may keep 4 minions. An enemy one may keep 4 * 1.5 =
// 6, or 5 on normal difficulty.
int Zadazodo::MinionLimit() const {
  if (IsFriendly()) return static_cast<int>(passivePower);
  return engine::RoundToInt(passivePower * kEnemyMinionFactor -
                            (CampaignData::difficulty == kNormalDifficulty ? 1 : 0));
}

void Zadazodo::OnFrame() {
  Unit::OnFrame();
  // CanSummon compares the size of this list with the limit, so removing the dead and the vanished
  // is what frees places for new minions.
  std::erase_if(minions, [](const Unit* minion) { return !minion || minion->IsDead(); });
}

void Zadazodo::UpdateDrag() {
  rigidbody2d->drag =
      DragForState(DragWhileRunning(runningDrag * (IsSelectedByTeam() ? userControlledDragMultiplier : 1)));
}

bool Zadazodo::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  if (IsPlaying(stunAnimation) || IsPlaying(summonAnimation)) return IsBefore(kCastOver);
  return IsPlaying(attackAnimations) && IsBefore(kAttackOver);
}

bool Zadazodo::CanAttack() const { return !IsDead() && !IsAttacking() && !IsStunned() && !isBeingReaped; }

// Leaves the cooldown out; CastSummon checks that separately.
bool Zadazodo::CanSummon() const { return std::ssize(minions) < maxMinions && !IsAttacking(); }

bool Zadazodo::IsStunReady() const { return Time::Now() - lastStunCast > STUN_COOLDOWN && CanAttack(); }

// Five seconds, or 5 * 0.8 = 4 with the default multiplier while the team has him selected.
// SummonCooldown divides by the same period, so the shown recharge agrees with the check in
// CastSummon.
float Zadazodo::SummonPeriod() const {
  return SUMMON_COOLDOWN * (IsSelectedByTeam() ? userControlledCooldownMultiplier : 1);
}

float Zadazodo::StunCooldown() const { return engine::Clamp01((Time::Now() - lastStunCast) / STUN_COOLDOWN); }

float Zadazodo::SummonCooldown() const { return engine::Clamp01((Time::Now() - lastSummonCast) / SummonPeriod()); }

void Zadazodo::Attack() {
  // CastStun makes the same check, but without this one he would turn toward the target even when
  // no cast began.
  if (!IsStunReady()) return;
  CastStun();
  FaceTarget();
}

void Zadazodo::CastStun() {
  if (!IsStunReady()) return;
  PlayAttack(stunAnimation, 1);
  lastStunCast = Time::Now();
  isWaitStunCast = true;
}

void Zadazodo::CastSummon() {
  if (Time::Now() - lastSummonCast <= SummonPeriod() || !CanSummon()) return;
  PlaySound("SummonMinion", position(), kSummonCue);
  PlayAttack(summonAnimation, 1);
  lastSummonCast = Time::Now();
  isWaitSummon = true;
}

// The exchange lets a cast act once, even if its clip sends a second Hit. It runs only while the
// matching clip plays, so a Hit from one clip leaves the other's flag alone.
void Zadazodo::Hit() {
  if (IsPlaying(stunAnimation) && std::exchange(isWaitStunCast, false)) {
    StunOpponents();
  } else if (IsPlaying(summonAnimation) && std::exchange(isWaitSummon, false)) {
    SpawnMinion();
    if (IsFavoured(*this)) SpawnMinion();
  }
}

bool Zadazodo::IsInBlast(const Unit& other) const {
  return Faces(other) && Distance(other.position().xy(), position().xy()) < attackRange;
}

void Zadazodo::ShowBlast() const {
  PlaySound("Stun", position(), kBlastCue);
  // Four units ahead of him: from x = 10 the centre is at 14 when he faces 1, and at 6 when he
  // faces -1.
  const Vec3 centre{position().x + kBlastAhead * directionFacing, Battlefield::kBandMiddle, Battlefield::kBandMiddle};
  AssetCache::GetEffect("ZadazodoStun").SetPosition(centre);
  AssetCache::GetEffect("ExplosionGroundScorch").GetInChildren<ExplosionScorch>(true)->object().SetPosition(centre);
}

void Zadazodo::StunOpponents() {
  ShowBlast();
  unitsToDamage.clear();
  for (Unit* foe : team->enemyTeam->units) {
    // The limit takes foes in the order of the team's list, not by distance. Barricades are added
    // after this loop, so they do not count toward the three, and they are damaged without being
    // hurled or stunned.
    if (unitsToDamage.size() == kMostUnitsBlasted) break;
    if (!IsInBlast(*foe)) continue;
    HurlAway(*foe);
    foe->Stun(stunDuration, true);
    unitsToDamage.push_back(foe);
  }
  for (Barricade* barricade : Battlefield::current->barricades) {
    if (IsInBlast(*barricade)) unitsToDamage.push_back(barricade);
  }

  // Damage waits until both loops are done, so neither list is being walked if a death changes it.
  const float damage = attackDamage * (IsSelectedByTeam() ? userControlledDamageMultiplier : 1);
  for (Unit* victim : unitsToDamage) victim->Damage(damage, BlastDirection(*this, *victim), this);
}

void Zadazodo::SpawnMinion() {
  Unit& minion = *team->BuildUnit(Type::MINION, true);
  minion.SetPosition(position() + Vec3(team->direction, 0, 0));
  minions.emplace_back(&minion);
  // One unit nearer than the skeleton in z, so that the effect is drawn in front of the wizard.
  const float inFront = skeletonRenderer->object().position().z - 1;
  AssetCache::GetEffect("SpawnMinion").SetPosition(Vec3(minion.collider2d->Bounds().centre(), inFront));
  PlaySound("SpawnMinion", position(), kMinionCue);
}

}  // namespace quillmar
