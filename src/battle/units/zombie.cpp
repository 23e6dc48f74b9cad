/*
 * Carries a zombie through a life that may have two stages, upright and crawling. Init loads the
 * upright animation lists and run power, and Kill may call SwitchToCrawl, which swaps the same
 * active lists, so code that plays from them follows along. Rising, pouncing and attacking are not
 * stored as states but read from the playing clip and its progress. The physics step drives the
 * pounce and the shared groan, while OnFrame notices when a conversion channel has ended and
 * starts the convert cooldown from there.
 */
#include "battle/units/zombie.h"

#include "battle/ai/zombie_ai.h"
#include "battle/units/conversion_channel.h"
#include "battle/units/unit_support.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;

const bool kRegistered = engine::Register<Zombie>();

// The fractions of a clip after which it no longer counts.
constexpr float kAttackOver = 0.9f;
constexpr float kPounceOver = 0.6f;
constexpr float kOutOfTheGround = 0.97f;
constexpr float kRiseOver = 0.98f;

/// Long enough for the first clip to take over from the pose it was pooled in.
constexpr float kHiddenSeconds = 0.1f;
constexpr float kCrawlGraceSeconds = 1.5f;
constexpr float kLongestSilenceSeconds = 20;
constexpr SoundCue kGroanCue{1, SoundCue::kAnywhere, 60, MixerGroup::DUCK2};

/// Shared, so that the horde groans now and then however large it is. On the scaled clock, which starts again at
/// zero.
float nextZombieWalkingNoiseTime = 0;
// A time left over from the old clock would keep the horde silent until the new clock caught up
// with it.
const bool kCleared = engine::Scene::WhenCleared([] { nextZombieWalkingNoiseTime = 0; });
}  // namespace

void Zombie::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("normalWalkAnimations", normalWalkAnimations)("normalAttackAnimations", normalAttackAnimations);
  fields("normalStandAnimations", normalStandAnimations)("normalDeathAnimations", normalDeathAnimations);
  fields("baseWalkPower", baseWalkPower)("walkPowerVariation", walkPowerVariation);
  fields("runScalingFactor", runScalingFactor)("isImmuneToHeadShots", isImmuneToHeadShots);
  fields("isRiser", isRiser)("riseAnimation", riseAnimation);
  fields("isAbleToCrawl", isAbleToCrawl)("isAlwaysCrawler", isAlwaysCrawler)("crawlPower", crawlPower);
  fields("transitionToCrawlModeAnimation", transitionToCrawlModeAnimation);
  fields("crawlWalkAnimations", crawlWalkAnimations)("crawlAttackAnimations", crawlAttackAnimations);
  fields("crawlStandAnimations", crawlStandAnimations)("crawlDeathAnimations", crawlDeathAnimations);
  fields("canPounce", canPounce)("pounceAttackAnimations", pounceAttackAnimations);
  fields("pounceAttackDamage", pounceAttackDamage)("POUNCE_ATTACK_COOLDOWN", POUNCE_ATTACK_COOLDOWN);
  fields("isRangedZombie", isRangedZombie)("zombieThrowAnimation", zombieThrowAnimation);
  fields("isSummoner", isSummoner)("summonCooldown", summonCooldown)("summonMinCooldown", summonMinCooldown);
  fields("numSummonsTillMinCooldown", numSummonsTillMinCooldown);
  fields("isAbleToConvert", isAbleToConvert)("convertCooldown", convertCooldown);
}

void Zombie::ResetForReuse() {
  Unit::ResetForReuse();
  // Assigns just the ZombieState part, which puts its fields back to their defaults and leaves the
  // template's settings untouched. A new per-life field placed in that struct is reset here
  // without further code.
  static_cast<ZombieState&>(*this) = {};
}

void Zombie::Init(Team* side) {
  isZombie = true;
  isInCrawlMode = false;
  // The last life may have ended in a crawl, so the upright lists are put back before Unit::Init
  // runs.
  runAnimations = normalWalkAnimations;
  attackAnimations = normalAttackAnimations;
  standAnimations = normalStandAnimations;
  deathAnimations = normalDeathAnimations;
  Unit::Init(side);

  skeletonAnimation->timeScale = 1;
  freezeStartTime = slowStartTime = kNever;
  // The defaults give a run power between 55 and 65, so that zombies do not walk in step.
  runPower = engine::Random::Range(baseWalkPower - walkPowerVariation, baseWalkPower + walkPowerVariation);
  ai = std::make_unique<ZombieAi>(*this);
  skeletonAnimation->visible = false;
  CallLater("EnableRenderer", kHiddenSeconds, [this] { EnableRenderer(); });
  if (isRiser) PlayAnimation(riseAnimation, false);
  // Must follow the draw of runPower and the rise clip, because SwitchToCrawl replaces both with
  // the crawler's own.
  if (isAlwaysCrawler) SwitchToCrawl();
  numberOfSummons = 0;
}

void Zombie::EnableRenderer() { skeletonAnimation->visible = true; }

// Leaves health alone; Kill refills it before calling this. The transition clip counts as an
// attack in IsAttacking, so the zombie stays busy until 90% of it has played.
void Zombie::SwitchToCrawl() {
  isInCrawlMode = true;
  runAnimations = crawlWalkAnimations;
  attackAnimations = crawlAttackAnimations;
  standAnimations = crawlStandAnimations;
  deathAnimations = crawlDeathAnimations;
  runPower = crawlPower;
  PlayAnimation(transitionToCrawlModeAnimation, false);
}

void Zombie::OnPhysicsStep() {
  if (IsInPounceAttack()) {
    // Holds the drag at its running value until Hit sets hasPounceHit. The force below does not
    // depend on that flag and goes on for as long as IsInPounceAttack holds.
    if (!hasPounceHit) rigidbody2d->drag = runningDrag;
    rigidbody2d->AddForce({pouncePower * engine::Sign(directionFacing), 0});
  }
  Groan();
  Unit::OnPhysicsStep();
}

// The first zombie to pass the shared time groans for the horde and sets the next time. Zero means
// that none is set yet, so the first call after a clear only schedules: a draw of 0.25 means 5
// seconds of silence.
void Zombie::Groan() const {
  if (Time::Now() <= nextZombieWalkingNoiseTime) return;
  if (nextZombieWalkingNoiseTime != 0) PlaySound("ZombiesWalking", position(), kGroanCue);
  nextZombieWalkingNoiseTime = Time::Now() + engine::Random::Value() * kLongestSilenceSeconds;
}

void Zombie::OnFrame() {
  // Until the reference is dropped here, IsChannelingConversion holds and CanAttack refuses.
  // Stamping the time now makes the cooldown run from the channel's end, not its start.
  if (currentConversionChannel && !OwnsRunningChannel()) {
    currentConversionChannel = nullptr;
    lastConvertEndTime = Time::Now();
  }
  Unit::OnFrame();
}

/// A channel that has ended goes back to its pool, where another zombie may have taken it since.
bool Zombie::OwnsRunningChannel() const {
  return currentConversionChannel && currentConversionChannel->IsChanneling() &&
         currentConversionChannel->caster == this;
}

void Zombie::Damage(float amount, float direction, Unit* inflictor, bool isHeadShot, bool isBlockable,
                    DAMAGE_TYPE damageType, bool isCrit) {
  if (Time::Now() - timeStartedCrawling < kCrawlGraceSeconds) return;
  // A head shot on a crawler or an immune kind still does damage, but is passed on as a body hit.
  Unit::Damage(amount, direction, inflictor, isHeadShot && !isInCrawlMode && !isImmuneToHeadShots, isBlockable,
               damageType, isCrit);
}

void Zombie::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  // Comes before the crawl decision, so the channel ends whether the zombie dies or crawls on.
  if (OwnsRunningChannel()) currentConversionChannel->ChannelFinish();
  // A body kill of an upright zombie refills its health and returns before the counters and
  // Unit::Kill. It therefore counts once, at its final death; a head shot or spear head shot skips
  // the crawl.
  if (isAbleToCrawl && !isInCrawlMode && !isHeadShot && !isSpearHeadShot) {
    health = maxHealth;
    return SwitchToCrawl();
  }
  ReduvazAvozaData::SetZombiesKilled(ReduvazAvozaData::_zombiesKilled() + 1);
  ReduvazAvozaData::SetTotalZombiesKilled(ReduvazAvozaData::_totalZombiesKilled() + 1);
  Unit::Kill(isHeadShot, dir, isSpearHeadShot);
}

void Zombie::Stun(float t, bool shouldFall) {
  if (type == Type::ZOMBIE_LEADER || type == Type::ZOMBIE_TANK_LEADER) return;
  Unit::Stun(t, shouldFall && !isInCrawlMode);  // a fall would stand a crawler up first
}

// The leap's force, its extra damage and the ban on turning all ask this, so they end together at
// 60% of the clip.
bool Zombie::IsInPounceAttack() const { return IsPlaying(pounceAttackAnimations) && IsBefore(kPounceOver); }

bool Zombie::IsRising() const { return IsPlaying(riseAnimation) && IsBefore(kOutOfTheGround); }

bool Zombie::MustRunAtFullTimeScale() const { return Unit::MustRunAtFullTimeScale() || IsInPounceAttack(); }

// A riser stays busy until 98% of its clip, slightly longer than IsRising holds, so it can be
// pushed just before it can attack.
bool Zombie::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  if (IsPlaying(attackAnimations) || IsPlaying(crawlAttackAnimations) || IsPlaying(transitionToCrawlModeAnimation)) {
    return IsBefore(kAttackOver);
  }
  return IsPlaying(riseAnimation) ? IsBefore(kRiseOver) : IsInPounceAttack();
}

bool Zombie::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const {
  // The pounce force follows directionFacing at each step, so turning in mid-leap would reverse
  // it.
  return IsInPounceAttack() || Unit::IsAtEndOfAttackAnimationAndSoCanNotChangeDirections();
}

}  // namespace quillmar
