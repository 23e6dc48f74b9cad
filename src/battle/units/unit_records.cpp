/*
 * Lists the tunable values of a unit's records for an engine::Fields visitor, pairing each member
 * with a text name. The three methods work alike and are independent: each hands its own record's
 * members to the visitor, chaining calls on what the visitor returns. They hold no state and do no
 * checking. UnitStatus has no such method, because it holds what happens to a unit during one
 * life.
 */
#include "battle/units/unit_records.h"

#include "platform/core/fields.h"

namespace quillmar {

// isZombie is the one trait not handed over, so a visitor neither sees nor sets it.
void UnitTraits::DescribeTraits(engine::Fields& fields) {
  // The text name and the member are separate arguments, so renaming a member in code does not
  // rename it for the visitor. Keep the two in step on purpose.
  fields("type", type)("prefabType", prefabType)("cost", cost)("buildTime", buildTime)("population", population);
  fields("formationGroup", formationGroup);
  fields("attackRange", attackRange)("attackRangeSecondLine", attackRangeSecondLine);
  fields("userControlledDamageMultiplier", userControlledDamageMultiplier);
  fields("runPower", runPower)("runningDrag", runningDrag)("blockingDrag", blockingDrag);
  fields("stoppingDrag", stoppingDrag)("staticDrag", staticDrag);
  fields("garrisonHealRatePerSecond", garrisonHealRatePerSecond)("garrisonTimePeriod", garrisonTimePeriod);
  fields("poisonTimePeriod", poisonTimePeriod)("healthPercentageToSkirmishUntil", healthPercentageToSkirmishUntil);
  fields("healthBarHeadOffset", healthBarHeadOffset)("healthBarShowTimeAfterChange", healthBarShowTimeAfterChange);
  // SetColorSlot joins a skin prefix to each BaseSlot entry, so an entry serves both as the slot's
  // name and as the end of the attachment's name.
  fields("skin", skin)("enemySkin", enemySkin)("BaseSlot", BaseSlot);
  fields("spawnSound", spawnSound)("deathSound", deathSound)("headShotDeathSound", headShotDeathSound);
  fields("painSound", painSound)("impactSound", impactSound)("strikeSound", strikeSound)("blockSound", blockSound);
}

void UnitAnimations::DescribeAnimations(engine::Fields& fields) {
  fields("runAnimations", runAnimations)("runWhileBlockingAnimations", runWhileBlockingAnimations);
  fields("standAnimations", standAnimations)("standWhileBlockingAnimations", standWhileBlockingAnimations);
  fields("attackAnimations", attackAnimations)("attackAnimationsSecondLine", attackAnimationsSecondLine);
  fields("attackWhileBlockingAnimations", attackWhileBlockingAnimations);
  fields("deathAnimations", deathAnimations)("headShotDeathAnimations", headShotDeathAnimations);
  fields("headShotFrontDeathAnimation", headShotFrontDeathAnimation);
  fields("headShotSpearDeathAnimations", headShotSpearDeathAnimations);
  fields("headShotSpearFrontDeathAnimation", headShotSpearFrontDeathAnimation);
  fields("blockAnimations", blockAnimations)("neutralAnimationAfterBlocking", neutralAnimationAfterBlocking);
  fields("idleAnimations", idleAnimations)("fallAnimations", fallAnimations);
  fields("cheeringAnimations", cheeringAnimations)("unitSelectedAnimation", unitSelectedAnimation);
  fields("defaultTimeScale", defaultTimeScale)("runModifier", runModifier);
  fields("idleAnimationChance", idleAnimationChance)("idleAnimationGapTime", idleAnimationGapTime);
}

// healthMutliplier and damageMultiplier are not handed over. They start at 1 and are set through
// SetMultipliers.
void UnitStats::DescribeStats(engine::Fields& fields) {
  fields("maxHealth", maxHealth)("health", health)("attackDamage", attackDamage);
  fields("attackPushPower", attackPushPower)("passivePower", passivePower);
  fields("attackRangeMultiplier", attackRangeMultiplier);
}

}  // namespace quillmar
