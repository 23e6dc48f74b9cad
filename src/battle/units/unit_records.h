#pragma once

#include <limits>
#include <string>
#include <vector>

#include "battle/teams/formation.h"
#include "data/units/unit_type.h"
#include "platform/core/name.h"

// The plain records that a Unit is made of. Times are seconds on the scaled clock, distances are world units.

namespace engine {
class Fields;
}

namespace quillmar {

using AnimationList = std::vector<engine::Name>;

/// What a template says about its kind of unit.
struct UnitTraits {
  void DescribeTraits(engine::Fields& fields);

  UnitType type = UnitType::MINION;
  /// The key under which the asset cache files the template.
  UnitType prefabType = UnitType::MINION;
  bool isZombie = false;
  int cost = 0;
  int buildTime = 0;
  int population = 1;
  FormationGroup formationGroup = FormationGroup::GIANTS;

  float attackRange = 1.5f;
  /// The reach from the formation's second column.
  float attackRangeSecondLine = 1.5f;
  float userControlledDamageMultiplier = 2;

  /// The largest force of one run order. Speed settles at runPower / (mass × runningDrag).
  float runPower = 50;
  float runningDrag = 0;
  /// Replaces runningDrag behind a raised guard, unless it is 0.
  float blockingDrag = 0;
  float stoppingDrag = 0;
  float staticDrag = 10;

  float garrisonHealRatePerSecond = 4;
  float garrisonTimePeriod = 2;
  float poisonTimePeriod = 2;
  /// Below this share of its health, a persona lets go of the unit.
  float healthPercentageToSkirmishUntil = 0.8f;
  float healthBarHeadOffset = 0.08f;
  float healthBarShowTimeAfterChange = 5;

  /// Prefixes of the attachments that colour the body. An empty `enemySkin` means `skin`.
  std::string skin, enemySkin;
  std::vector<engine::Name> BaseSlot{"Hand_L", "Arm_L",  "Head",   "Leg_L1", "Leg_L2", "Leg_L3",  "Body",
                                     "Leg_R1", "Leg_R2", "Leg_R3", "Arm_R",  "Hand_R", "Punch_R", "Punch_L"};

  std::string spawnSound = "Spawn";
  std::string deathSound = "Death";
  /// Empty means `deathSound`.
  std::string headShotDeathSound;
  std::string painSound = "Pain";
  std::string impactSound = "ImpactGeneric";
  std::string strikeSound = "StrikeGeneric";
  std::string blockSound = "BlockGeneric";
};

/// The clips of a unit's skeleton. Most lists are picked from at random; stand, run and death must not be empty.
struct UnitAnimations {
  void DescribeAnimations(engine::Fields& fields);

  AnimationList runAnimations, runWhileBlockingAnimations;
  AnimationList standAnimations, standWhileBlockingAnimations;
  AnimationList attackAnimations, attackAnimationsSecondLine, attackWhileBlockingAnimations;
  AnimationList deathAnimations;
  /// The "front" deaths fall forward: they answer a blow from behind.
  AnimationList headShotDeathAnimations{"Die"}, headShotSpearDeathAnimations{"Die"};
  engine::Name headShotFrontDeathAnimation = "Die", headShotSpearFrontDeathAnimation = "Die";
  /// Guard poses, by formation column.
  AnimationList blockAnimations;
  /// Lowers the guard. When empty, the guard pose is simply cleared.
  engine::Name neutralAnimationAfterBlocking;
  AnimationList idleAnimations, fallAnimations, cheeringAnimations;
  engine::Name unitSelectedAnimation = "Control-Unit1";

  float defaultTimeScale = 1.1f;
  /// The playback speed of the run clips.
  float runModifier = 1.7f;
  /// Per frame.
  float idleAnimationChance = 0.0001f;
  /// 0 makes idle clips loop.
  float idleAnimationGapTime = 8;
};

/// The numbers that upgrades, skins and levels change. Each life starts from the template's.
struct UnitStats {
  void DescribeStats(engine::Fields& fields);

  float health = 100;
  float maxHealth = 100;
  float attackDamage = 50;
  float attackPushPower = 5000;
  /// Each kind reads it in its own way: leap damage, crit chance, block chance, minions, size.
  float passivePower = 0;
  float attackRangeMultiplier = 1;
  /// Divides the damage taken.
  float healthMutliplier = 1;
  /// Multiplies the damage dealt.
  float damageMultiplier = 1;
};

/// What has happened to a unit in this life. A status effect is on for as long as its stamp is recent.
struct UnitStatus {
  static constexpr float kNever = -std::numeric_limits<float>::infinity();

  /// +1 or -1.
  float directionFacing = 1, intendedRunDirection = 1;
  float lastRunCommand = 0;
  float lastIdleAnimationPlayTime = 0;
  bool isGarrisoned = false;
  /// A zombie's conversion is dragging it away.
  bool isBeingReaped = false;

  /// The current attack has dealt its blow.
  bool hasHit = true;
  float blockTime = 0;
  float timeStunnedTill = 0;

  float lastDamagedTime = 0;
  float lastHealthChange = 0;
  float lastGarrisonHealthTime = 0;
  /// Healing that the next frame pays out.
  int lifeStealed = 0;

  int poisonPerPeriod = 0;
  float lastPoisonTime = 0;
  float burnStartTime = kNever, burnLastBurn = kNever;
  bool hasBeenSlowed = false, hasBeenFrozen = false;
  float slowStartTime = kNever, freezeStartTime = kNever;
  float freezeTimeScale = 0;
};

}  // namespace quillmar
