// How a Unit is hurt and healed, and how that is seen and heard.

#include "battle/effects/damage_numbers.h"
#include "battle/effects/small_effects.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "battle/units/unit_support.h"
#include "platform/physics/collider.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec3;

// A guarded blow keeps 70% of its strength.
constexpr float kGuardedFactor = 0.7f;
constexpr float kFromBehindFactor = 1.5f;
constexpr float kRecentDamageSeconds = 2;

constexpr SoundCue kPainCue{1.5f, SoundCue::kAnywhere, 200, MixerGroup::DUCK2};
constexpr SoundCue kFleshCue{0.3f, SoundCue::kAnywhere, 255, MixerGroup::DUCK2};
constexpr SoundCue kStrikeCue{0.3f, SoundCue::kAnywhere, 254, MixerGroup::DUCK2};
constexpr SoundCue kImpactCue{0.4f, SoundCue::kAnywhere, 253, MixerGroup::DUCK2};
constexpr SoundCue kBlockedCue{0.4f, SoundCue::kOnScreen, 253, MixerGroup::DUCK3};

const engine::Name kBlood = "Blood", kBlockTick = "BlockTick";
const engine::Name kShieldBash = "Duzudiva-Block-Attack2";
/// From the middle of a figure to its chest, as a share of its height.
constexpr float kChestAboveCentre = 0.5f / 1.8f;
constexpr float kHealNumberMargin = 0.4f;

// The clip alone is not enough: the unit must also be of a type that carries a shield.
bool IsBashingWithShield(const Unit& unit) {
  using enum UnitType;
  const bool hasShield = unit.type == DUZUDIVA || unit.type == DUZUDIVA_GOLD || unit.type == DUZUDIVA_ELITE;
  return hasShield && unit.IsPlaying(kShieldBash);
}

/// The depth it is drawn at.
float DepthOf(const Unit& unit) { return unit.position().y; }

Vec3 ChestOf(const Unit& unit) {
  const engine::Box bounds = unit.RendererBounds();
  // A figure 3.6 high has its chest 1 above its middle. The third value is the depth, not a
  // height.
  return {bounds.centre().x, bounds.centre().y + bounds.size().y * kChestAboveCentre, DepthOf(unit)};
}

/// A barricade spans the whole band, so its numbers appear where it was struck.
Vec3 DamageNumberPosition(const Unit& victim, const Unit* inflictor) {
  const Vec3 chest = ChestOf(victim);
  if (victim.type != UnitType::BARRICADE || !inflictor) return chest;
  return {chest.x, inflictor->position().y, inflictor->position().z};
}

// The number sits at the top of the figure and is kept between the inner faces of the two screen
// edges, so healing out of view can still be seen. If the left edge ends at x = -8, the number
// goes no further left than -7.6.
Vec3 HealNumberPosition(const Unit& unit) {
  const Battlefield& field = *Battlefield::current;
  const float left = field.screenEdgeLeft->Require<engine::Collider>().Bounds().max.x + kHealNumberMargin;
  const float right = field.screenEdgeRight->Require<engine::Collider>().Bounds().min.x;
  const engine::Box bounds = unit.RendererBounds();
  return {std::clamp(bounds.centre().x, left, right), bounds.max.y, DepthOf(unit)};
}

}  // namespace

HealthTick::DisplayType Unit::DisplayTypeFromDamageType(DAMAGE_TYPE damageType) {
  switch (damageType) {
    case DAMAGE_TYPE::FIRE:
      return HealthTick::DisplayType::FIRE;
    case DAMAGE_TYPE::CRIT:
      return HealthTick::DisplayType::CRIT;
    case DAMAGE_TYPE::POISON:
      return HealthTick::DisplayType::POISON;
    // Every other damage type shares the plain look.
    default:
      return HealthTick::DisplayType::NORMAL;
  }
}

// The sounds, number and hit effect come before the loss of health, so a killing blow shows them
// too. Further damage to a dead unit is dropped at the top, which keeps Kill from running again.
void Unit::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool /*isBlockable*/,
                  DAMAGE_TYPE damageType, bool isCrit) {
  if (IsDead()) return;
  // Fire damage makes no hit sounds, though its number is still shown.
  if (damageType != DAMAGE_TYPE::FIRE) PlayHitSounds(inflictor);
  amount = AdjustedDamage(amount, direction, inflictor);
  lastDamagedTime = lastHealthChange = Time::Now();
  if (team) team->lastTeamDamagedTime = Time::Now();

  const int dir = static_cast<int>(direction);
  DamageNumbers::Show(*this, dir, DamageNumberPosition(*this, inflictor), amount, DisplayTypeFromDamageType(damageType),
                      isCrit);
  ShowHit(inflictor);

  // Toughness is hidden from the number shown.
  amount /= healthMutliplier;
  // An enemy's health modifier divides the damage instead of raising its health. A shown 100 with
  // a healthMutliplier of 2 and a modifier of 1.25 takes off 40.
  if (IsEnemy()) amount /= Battlefield::current->difficultyModifers.health;
  health -= amount;
  // Asked again because health has just dropped; it was alive when the method began.
  if (IsDead()) Kill(isHeadShot, dir, isHeadShot && inflictor && inflictor->type == Type::DUZUDIVA);
}

float Unit::AdjustedDamage(float amount, float direction, const Unit* inflictor) const {
  if (IsFriendly()) amount *= Battlefield::current->difficultyModifers.damage;
  if (inflictor) amount *= inflictor->damageMultiplier;
  if (CanBlockAttack()) amount *= kGuardedFactor;
  // Damage without an inflictor still feels the difficulty and the guard, but gets no bonus for
  // direction or for the player's hand.
  if (!inflictor) return amount;
  // A blow travelling the way the victim faces has come from behind it. Statues have no back in
  // this sense.
  if (direction == directionFacing && type != Type::STATUE) amount *= kFromBehindFactor;
  if (inflictor->IsSelectedByTeam() && type != Type::BARRICADE) amount *= inflictor->userControlledDamageMultiplier;
  return amount;
}

void Unit::PlayHitSounds(const Unit* inflictor) {
  const Vec3 here = position();
  PlaySound(painSound, here, kPainCue);
  if (IsStructure()) {
    // Overwrites the member, so the stone sound stays with the structure for later hits as well.
    impactSound = "ImpactStone";
  } else {
    PlaySound("ImpactFlesh", here, kFleshCue);
  }
  if (inflictor) {
    // A bash with the shield replaces the inflictor's usual strike sound, while the pain and
    // impact sounds stay the victim's.
    PlaySound(IsBashingWithShield(*inflictor) ? std::string_view("StrikeShield") : inflictor->strikeSound, here,
              kStrikeCue);
  }
  PlaySound(impactSound, here, kImpactCue);
}

void Unit::ShowHit(const Unit* inflictor) const {
  // Damage with no one behind it leaves no blood or stone.
  if (!inflictor) return;
  const Vec3 spot(position().xy(), DepthOf(*this));
  if (IsStructure()) {
    StoneParticleSystem::ShedAt(spot);
  } else {
    AssetCache::GetEffect(kBlood).SetPosition(spot);
  }
}

void Unit::ShowBlockedHit(std::string_view text) const {
  Battlefield::ShowPopUp(kBlockTick, ChestOf(*this).xy(), text);
  PlaySound("ImpactShield", position(), kBlockedCue);
}

void Unit::Heal(int amount, bool canCure, bool /*isLifeSteal*/) {
  if (amount == 0 || IsDead()) return;
  // Health stops at maxHealth, but the number shows the full amount: healing 10 at 95 of 100 adds
  // 5 and shows 10.
  health = std::min(health + amount, maxHealth);
  DamageNumbers::Show(*this, -static_cast<int>(directionFacing), HealNumberPosition(*this), static_cast<float>(amount),
                      HealthTick::DisplayType::HEALING, false);
  // Only the general time of change is set here, so healing does not make IsBeingDamaged true.
  lastHealthChange = Time::Now();
  if (canCure) poisonPerPeriod = 0;
}

void Unit::ApplyLifeSteal() {
  // The store is emptied as it is read, so each amount heals once. UpdateAnimations calls this at
  // the end of its step, which gathers several blows into a single number.
  if (lifeStealed > 0) Heal(std::exchange(lifeStealed, 0), false, false);
}

bool Unit::IsBeingDamaged() const { return Time::Now() - lastDamagedTime < kRecentDamageSeconds; }

}  // namespace quillmar
