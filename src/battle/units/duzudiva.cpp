/*
 * Layers a shield roll, a single spear throw and the boosts of the madness spell over the shared
 * unit. Attack and ThrowSpear only start a clip; on its Hit event, Hit asks which clip is playing
 * to choose between a thrust and a spear. hasHit stops a second blow from the same clip, and
 * hasThrownSpear lasts until the next Init. Fighting also switches him to his second run clip.
 */
#include "battle/units/duzudiva.h"

#include "battle/ai/duzudiva_ai.h"
#include "battle/control/archer_controls.h"
#include "battle/effects/arrow.h"
#include "battle/pools/asset_cache.h"
#include "battle/spells/buff_spells.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Duzudiva, SpearUpgradePicker>();

// The fractions of a clip after which he may act again.
constexpr float kThrustOver = 0.8f;
constexpr float kThrowOver = 0.95f;

const engine::Name kThrowingHandBone = "Hand_R";
constexpr float kThrowDegrees = 5;
constexpr float kReachAfterThrow = 0.85f;
constexpr float kPullOutSwordSeconds = 0.36666667f;

/// None unless the spell is running on his side.
const DuzudivaMadness* MadnessOf(const Unit& unit) {
  return unit.team ? unit.team->GetSpell<DuzudivaMadness>(ShopData::Item::DUZUDIVA_MADNESS) : nullptr;
}

}  // namespace

void Duzudiva::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("spearThrowAnimation", spearThrowAnimation)("spearDamage", spearDamage)("madnessEffect", madnessEffect);
}

void Duzudiva::Init(Team* side) {
  Unit::Init(side);
  hasThrownSpear = false;
  isRunNoAttack = true;
  duzudivaBlockChance = passivePower;
  attackRangeMultiplier = 1;
  // Replaces the plain Ai that Unit::Init has just made, so it must come after that call.
  ai = std::make_unique<DuzudivaAi>(*this);
  SetUnitSkin();
}

void Duzudiva::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  Unit::Kill(isHeadShot, dir, isSpearHeadShot);
  // Leaving battle stops OnPhysicsStep, which would otherwise hide the aura, so it is hidden here.
  madnessEffect->SetActive(false);
}

void Duzudiva::OnPhysicsStep() {
  ShowAura(*madnessEffect, *this, MadnessOf(*this) != nullptr);
  Unit::OnPhysicsStep();
}

void Duzudiva::OnFrame() { UpdateAnimations(); }

void Duzudiva::SetBlockAnimation() {
  if (!IsAttacking() && !blockAnimations.empty()) isRunNoAttack = false;
  Unit::SetBlockAnimation();
}

engine::Name Duzudiva::ChooseRunAnimation() const { return runAnimations.at(isRunNoAttack ? 0 : 1); }

bool Duzudiva::IsBlockable() const { return IsInBlockAnimation() && engine::Random::Value() <= duzudivaBlockChance; }

void Duzudiva::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                      DAMAGE_TYPE damageType, bool isCrit) {
  // The blow is frontal when it travels against his facing: -1 meets the shield of a spearman
  // facing 1, while 1 strikes his back.
  if (IsBlockable() && isBlockable && direction != directionFacing) return ShowBlockedHit();
  // The shield has had its chance above, so the shared code is told that the blow cannot be
  // blocked.
  Unit::Damage(amount, direction, inflictor, isHeadShot, false, damageType, isCrit);
}

void Duzudiva::Attack() {
  if (!CanAttack()) return;
  Unit::Attack();
  // Must follow Unit::Attack, since it speeds up the clip which that call has started.
  if (const auto* madness = MadnessOf(*this)) CurrentEntry()->timeScale = madness->duzudivaAttackSpeedIncrease;
  isRunNoAttack = false;
}

void Duzudiva::Hit() {
  if (hasHit) return;
  if (IsThrowingSpear()) {
    SpawnSpear();
  } else {
    // The damage boost is for the friendly side only, unlike the faster clip in Attack.
    const DuzudivaMadness* madness = IsFriendly() ? MadnessOf(*this) : nullptr;
    HitWithDamage((madness ? madness->duzudivaDamageIncrease : 1) * attackDamage);
  }
  isRunNoAttack = false;
  hasHit = true;
}

bool Duzudiva::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  return IsThrowingSpear() || (IsPlayingAnAttack() && IsBefore(kThrustOver));
}

bool Duzudiva::IsThrowingSpear() const { return IsPlaying(spearThrowAnimation) && IsBefore(kThrowOver); }

bool Duzudiva::ThrowSpear() {
  if (hasThrownSpear || !CanAttack()) return false;
  hasHit = false;
  PlayAttack(spearThrowAnimation, 1);
  return true;
}

void Duzudiva::SpawnSpear() {
  Arrow& spear = AssetCache::GetEffect<Arrow>("Spear");
  spear.damage = spearDamage * (IsSelectedByTeam() ? userControlledDamageMultiplier : 1);
  spear.team = team;
  spear.launchY = position().y;
  spear.object().SetPosition(BonePosition(kThrowingHandBone));
  // Only x is mirrored, so the spear rises by 5 degrees whichever way he faces.
  spear.Init(engine::Vec2::FromDegrees(kThrowDegrees) * engine::Vec2{directionFacing, 1}, 1, this);
  ArcherControls::OfferToFollow(*this, spear.object());
  team->lastProjectileLaunchTime = engine::Time::Now();

  // Set at the throw's Hit event and not in ThrowSpear, so a throw cut short before it does not
  // use up the spear.
  hasThrownSpear = true;
  attackRangeMultiplier = kReachAfterThrow;
  CallLater("PullOutSword", kPullOutSwordSeconds, [this] { PullOutSword(); });
}

// A level outside the list, such as -1, hides them all.
void SpearUpgradePicker::SetSpear(int upgradeLevel) {
  for (int index = 0; index < std::ssize(spears); ++index) spears[index]->SetActive(index == upgradeLevel);
}

}  // namespace quillmar
