/*
 * Adds a leap attack and a rage spell to the common Unit behaviour. JumpAttack and Attack start a
 * clip and stamp the time, Hit later deals the blow once, and Block reads the stamp to hold the
 * guard back. Rage is not stored: damage, drag, attack speed and glow each ask the team for the
 * running spell, so its effects on drag and glow end with it. Most overrides extend the Unit
 * version and call it.
 */
#include "battle/units/videvizeve.h"

#include "battle/ai/videvizeve_ai.h"
#include "battle/spells/buff_spells.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;

// Initialised at program start for its side effect of registering the class with the engine.
const bool kRegistered = engine::Register<Videvizeve>();

/// The fraction of a swing or a leap after which he may act again.
constexpr float kAttackOver = 0.8f;
constexpr float kNoGuardAfterAttackSeconds = 1.35f;

/// None unless the spell is running on his side.
const VidevizeveRage* RageOf(const Unit& unit) {
  return unit.team ? unit.team->GetSpell<VidevizeveRage>(ShopData::Item::VIDEVIZEVE_RAGE) : nullptr;
}

}  // namespace

void Videvizeve::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("jumpAttackAnimations", jumpAttackAnimations)("rageParticleEffect", rageParticleEffect);
  fields("rageRunningDragDecrease", rageRunningDragDecrease);
}

void Videvizeve::ResetForReuse() {
  Unit::ResetForReuse();
  hasJumpAttackHit = false;
  lastJumpAttack = lastAttackTime = 0;
}

void Videvizeve::Init(Team* side) {
  Unit::Init(side);
  // passivePower acts as a factor here: 50 damage with 1.5 gives a leap of 75. It is worked out
  // once, after Unit::Init, so later changes to attackDamage don't reach the leap.
  jumpAttackDamage = attackDamage * passivePower;
  ai = std::make_unique<VidevizeveAi>(*this);
  SetUnitSkin();
}

void Videvizeve::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  Unit::Kill(isHeadShot, dir, isSpearHeadShot);
  rageParticleEffect->SetActive(false);
}

void Videvizeve::OnPhysicsStep() {
  ShowAura(*rageParticleEffect, *this, RageOf(*this) != nullptr);
  if (IsInJumpAttack()) {
    // Until the blow lands, the leap keeps plain running drag, so it carries even though no run
    // order is being given.
    if (!hasJumpAttackHit) rigidbody2d->drag = runningDrag;
    rigidbody2d->AddForce({runPower * engine::Sign(directionFacing), 0});
  }
  Unit::OnPhysicsStep();
}

void Videvizeve::UpdateDrag() {
  // Unlike the base version, this does not divide by the skeleton's pace. Rage lowers the drag,
  // which raises top speed for the same force.
  rigidbody2d->drag = DragForState(DragWhileRunning(runningDrag - (RageOf(*this) ? rageRunningDragDecrease : 0)));
}

void Videvizeve::JumpAttack() {
  const bool isRested = Time::Now() - lastJumpAttack > JUMP_ATTACK_COOLDOWN || IsPlayerControlled();
  if (!isRested || !CanAttack()) return;
  // Clearing hasHit lets the coming Hit deal its blow; clearing hasJumpAttackHit keeps the leap's
  // drag low until then.
  hasHit = hasJumpAttackHit = false;
  lastAttackTime = lastJumpAttack = Time::Now();
  PlayAttack(engine::Random::Pick(jumpAttackAnimations), 1);
}

void Videvizeve::Attack() {
  // Checked before the stamp, so a refused attack doesn't delay the next guard.
  if (!CanAttack()) return;
  lastAttackTime = Time::Now();
  Unit::Attack();
  // Set after Unit::Attack, so that it applies to the clip current at that point.
  if (const VidevizeveRage* rage = RageOf(*this)) CurrentEntry()->timeScale = rage->videvizeveAttackSpeedIncrease;
}

void Videvizeve::Hit() {
  if (hasHit) return;
  hasJumpAttackHit = true;
  // The damage bonus goes to friendly units only, while drag, attack speed and glow follow rage on
  // either side.
  const VidevizeveRage* rage = IsFriendly() ? RageOf(*this) : nullptr;
  // With rage at 2, a leap worth 75 deals 150 and a swing worth 50 deals 100.
  HitWithDamage((rage ? rage->videvizeveDamageIncrease : 1) * (IsInJumpAttack() ? jumpAttackDamage : attackDamage));
  hasHit = true;
}

void Videvizeve::Block() {
  if (Time::Now() - lastAttackTime >= kNoGuardAfterAttackSeconds && !IsAttacking()) Unit::Block();
}

bool Videvizeve::IsInJumpAttack() const { return IsPlaying(jumpAttackAnimations) && IsBefore(kAttackOver); }

bool Videvizeve::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  return (IsPlayingAnAttack() && IsBefore(kAttackOver)) || IsInJumpAttack();
}

bool Videvizeve::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
  return IsInJumpAttack() || Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

}  // namespace quillmar
