/*
 * Three spells that mostly act by being registered with their side, where units read their
 * numbers. OnCast adds the sounds and, for DuzudivaMadness, a spear throw. The persona tests
 * differ: the two fighting spells wait for a charge about to make contact, while the gold rush
 * needs only a miner and a side that is not garrisoned.
 */
#include "battle/spells/buff_spells.h"

#include "battle/ai/duzudiva_ai.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "data/audio/sound_manager.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<VidevizeveRage, DuzudivaMadness, MinerGoldRush>();

constexpr float kEngagingDistance = 10;
constexpr float kRageVolume = 0.7f, kMadnessVolume = 0.5f, kGoldRushVolume = 0.7f;
constexpr int kRoarPriority = 10;

/// The side attacks, has that kind, and its front is about to meet the enemy.
bool IsChargingWith(const Team& side, UnitType type) {
  if (side.stance != Team::Stance::ATTACK || side.NumberOfUnitsOfType(type) == 0) return false;
  // Both the front unit and its target may be missing, and either case means no cast. Only x
  // counts: a front at 12 with its target at 20 is 8 apart and qualifies, while a target at 23
  // does not.
  const Unit* front = side.mostForwardUnit;
  const Unit* target = front ? front->ai->target.get() : nullptr;
  return target && std::abs(target->position().x - front->position().x) < kEngagingDistance;
}

void Roar(const Unit& unit, float volume) {
  SoundManager::PlayRandomSound("Rage", unit.position(), volume, true, kRoarPriority,
                                SoundManager::MIXER_GROUP::DEFAULT);
}

}  // namespace

bool VidevizeveRage::AiShouldCast(const Team& side) const { return IsChargingWith(side, UnitType::VIDEVIZEVE); }

void VidevizeveRage::OnCast() {
  // There is no screen-wide announcement here; the sound comes from the units themselves, so a
  // side without either kind casts in silence. The general roars too, though the persona's test
  // asks only for VIDEVIZEVE.
  for (const Unit* unit : team->units)
    if (unit->type == UnitType::VIDEVIZEVE || unit->type == UnitType::VIDEVIZEVE_GENERAL) Roar(*unit, kRageVolume);
}

void VidevizeveRage::Describe(engine::Fields& fields) {
  Spell::Describe(fields);
  fields("videvizeveDamageIncrease", videvizeveDamageIncrease);
  fields("videvizeveAttackSpeedIncrease", videvizeveAttackSpeedIncrease);
}

bool DuzudivaMadness::AiShouldCast(const Team& side) const { return IsChargingWith(side, UnitType::DUZUDIVA); }

void DuzudivaMadness::OnCast() {
  Announce("DuzudivaMadness");
  for (const Unit* unit : team->units) {
    // Only the plain kind roars and throws; elite and golden ones are passed over.
    if (unit->type != UnitType::DUZUDIVA) continue;
    Roar(*unit, kMadnessVolume);
    // A unit driven by another kind of AI keeps its roar but gets no throw.
    if (auto* ai = dynamic_cast<DuzudivaAi*>(unit->ai.get())) ai->EnableASingleSpearThrow();
  }
}

void DuzudivaMadness::Describe(engine::Fields& fields) {
  Spell::Describe(fields);
  fields("duzudivaDamageIncrease", duzudivaDamageIncrease)("duzudivaAttackSpeedIncrease", duzudivaAttackSpeedIncrease);
}

bool MinerGoldRush::AiShouldCast(const Team& side) const {
  return side.stance != Team::Stance::GARRISON && side.NumberOfUnitsOfType(UnitType::MINER) > 0;
}

void MinerGoldRush::OnCast() { Announce("MinerGoldRush", kGoldRushVolume); }

void MinerGoldRush::Describe(engine::Fields& fields) {
  Spell::Describe(fields);
  // Being added fractions, the default of 1 doubles the usual rate and bag.
  fields("miningSpeedIncrease", miningSpeedIncrease)("miningBagCapacityIncrease", miningBagCapacityIncrease);
}

}  // namespace quillmar
