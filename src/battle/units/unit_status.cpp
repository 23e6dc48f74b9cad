// A Unit's status effects, and the timers that heal or hurt it.

#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/skeleton/skeleton.h"
#include "platform/storage/prefs.h"

namespace quillmar {
namespace {

// Initialised at program start for its side effect: it declares the saved flag as a whole number
// before ExplainPoisonOnce uses it.
const bool kFormsDeclared = engine::prefs::DeclareEach({"hasSeenPoison"}, engine::prefs::WholeNumber());

using engine::Time;

constexpr float kBurnSeconds = 10;
constexpr float kBurnPeriod = 4;
constexpr float kBurnDamage = 32;
constexpr float kSlowSeconds = 1;
constexpr float kFreezeSeconds = 1.3f;
constexpr float kFreezeRate = 4;
constexpr float kFrozenSolidBelow = 0.1f;

constexpr std::string_view kHasSeenPoisonKey = "hasSeenPoison";

/// Whether a period has passed since the stamp; if so, the next one begins.
bool Ticks(float& stamp, float period) {
  // The next period counts from now, not from when the last one was due, so a late tick is not
  // made up for. A stamp of kNever is infinitely old and ticks at once.
  if (Time::Now() - stamp <= period) return false;
  stamp = Time::Now();
  return true;
}

void ExplainPoisonOnce() {
  LevelRules& level = *LevelRules::current;
  // The flag is saved before the message is shown, so the tip appears once and only in the
  // campaign.
  if (level.GetGameType() != GAME_TYPE::CAMPAIGN || engine::prefs::GetInt(kHasSeenPoisonKey) != 0) return;
  engine::prefs::SetInt(kHasSeenPoisonKey, 1);
  level.ShowTutorialMessage("tip_poison");
  level.DelayedHideTutorialMessage();
}

}  // namespace

void Unit::UpdateHealingAndPoison() {
  // Ticks must stay last in these conditions: it restarts the stamp when it succeeds, and would
  // use up a period even if another condition then failed.
  if (health < maxHealth && IsSelectedByTeam() && Ticks(lastHealthRegenTime, healthRegenTimePeriod)) {
    Heal(static_cast<int>(healthRegenPerSecondWhenUserControlled * healthRegenTimePeriod), false, false);
  }
  if (health < maxHealth && IsGarrisoned() && IsFriendly() && Ticks(lastGarrisonHealthTime, garrisonTimePeriod)) {
    // The defaults of 4 per second over 2 seconds heal 8 points at a time. The cast drops any
    // fraction.
    Heal(static_cast<int>(garrisonHealRatePerSecond * garrisonTimePeriod), true, false);
  }
  if (IsPoisoned() && !Battlefield::current->winningTeam && Ticks(lastPoisonTime, poisonTimePeriod)) {
    Damage(poisonPerPeriod, 0, nullptr, false, false, DAMAGE_TYPE::POISON);
  }
}

void Unit::Stun(float t, bool shouldFall) {
  // A stun in progress is neither extended nor replaced; a new one counts only after the old one
  // has ended.
  if (IsStunned()) return;
  timeStunnedTill = Time::Now() + t;
  if (rigidbody2d) rigidbody2d->drag = runningDrag;
  if (shouldFall && !IsDead() && !fallAnimations.empty()) PlayAnimation(engine::Random::Pick(fallAnimations), false);
}

void Unit::Poison(int amount) {
  ExplainPoisonOnce();
  // A new dose replaces the old one instead of adding to it.
  poisonPerPeriod = amount;
}

// Burning again restarts the ten seconds but leaves burnLastBurn alone, so repeated burns cannot
// speed up the damage.
void Unit::Burn() { burnStartTime = Time::Now(); }

bool Unit::IsBurnt() const { return Time::Now() - burnStartTime < kBurnSeconds; }

void Unit::UpdateBurn() {
  // On a unit not burnt before, damage falls at once and then just after 4 and 8 seconds: three
  // ticks of 32 within the ten seconds.
  if (IsBurnt() && Ticks(burnLastBurn, kBurnPeriod)) {
    Damage(kBurnDamage, -team->direction, nullptr, false, false, DAMAGE_TYPE::FIRE);
  }
}

void Unit::Slow() {
  slowStartTime = Time::Now();
  hasBeenSlowed = true;
  AssetCache::GetEffect("SnowFlake").SetPosition(position() + engine::Vec3(0, 1, 0));
}

void Unit::UpdateSlow() {
  if (!hasBeenSlowed) return;
  if (Time::Now() - slowStartTime > kSlowSeconds) {
    // The normal pace is restored once, and clearing hasBeenSlowed then leaves the time scale to
    // other effects.
    skeletonAnimation->timeScale = defaultTimeScale;
    hasBeenSlowed = false;
  } else if (!IsFalling()) {
    skeletonAnimation->timeScale = GetSlowTimeScale();
  }
}

void Unit::Freeze() {
  freezeStartTime = Time::Now();
  hasBeenFrozen = true;
  freezeTimeScale = 1;
}

void Unit::UpdateFreeze() {
  if (!hasBeenFrozen) return;
  float& pace = skeletonAnimation->timeScale;
  if (Time::Now() - freezeStartTime > kFreezeSeconds) {
    pace = defaultTimeScale;
    hasBeenFrozen = false;
  } else if (IsFalling()) {
    // The fall clip keeps its own pace, which UpdateDrag sets. The freeze timer runs on meanwhile.
    return;
  } else if (pace < kFrozenSolidBelow) {
    // Below a tenth of normal pace the unit stops dead, and its velocity is cleared each step so
    // that pushes don't move it.
    pace = 0;
    rigidbody2d->velocity = {};
  } else {
    // Eases toward 0 from the stored value, so another effect changing the skeleton's pace does
    // not restart the slowdown. With steps of 0.02 seconds each one keeps 92%: 1, 0.92, 0.846, and
    // under 0.1 after 28 steps.
    pace = freezeTimeScale = engine::Lerp(freezeTimeScale, 0, kFreezeRate * Time::Delta());
  }
}

}  // namespace quillmar
