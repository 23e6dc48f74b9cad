/*
 * Turns a kind's authored level 1 stats into its stats at a given level, and keeps the bought
 * level in the preferences. A getter for a stat that grows passes its level through Resolve, which
 * swaps kStoredLevel for the stored one, and adds the growth to the base without changing the row.
 * SetLevel writes the preference that StoredLevel reads, so an upgrade shows in the next call of
 * these getters. Other levels that a caller passes in are not clamped.
 */
#include "data/units/unit_data.h"

#include <algorithm>

#include "data/units/row_lookup.h"
#include "platform/core/fields.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"

namespace quillmar {
namespace {

const bool kChecked = engine::RegisterTable<UnitData>("GameData/UnitData");

constexpr std::string_view kLevelPrefix = "level_unit_";
const bool kFormsDeclared =
    engine::prefs::DeclarePrefix(std::string(kLevelPrefix), engine::prefs::WholeNumberIn(1, UnitData::kMaxLevel));

std::string LevelKey(UnitType kind) { return std::string(kLevelPrefix) + engine::ToLower(engine::EnumName(kind)); }

/// The whole part of `steps` times a share of `base`.
int Gain(double base, double share, int steps) { return static_cast<int>(base * share * steps); }

}  // namespace

// The precision and the order of the factors in these formulas decide where a stat rounds down: keep both.

int UnitData::UnitStarts::GetHealth(int lv) const {
  const int upgrades = Resolve(lv) - 1;
  // A base of 130 at level 3 gains 2 * 0.015 * 130 = 3.9, which makes 133.
  if (unitType == UnitType::GIANT) return maxHealth + Gain(upgrades, 0.015, maxHealth);
  if (unitType == UnitType::DUZUDIVA) return maxHealth + Gain(upgrades, 0.02, maxHealth);
  return maxHealth + static_cast<int>(static_cast<float>(upgrades) * 0.025f * static_cast<float>(maxHealth));
}

int UnitData::UnitStarts::GetDamage(int lv) const {
  lv = Resolve(lv);
  // Halving and doubling drops an odd level to the even one below: level 7 adds 6, level 1 adds
  // nothing.
  if (unitType == UnitType::STATUE) return attackDamage + lv / 2 * 2;
  // A step takes three levels, so a base of 20 at level 7 has two: 20 * 0.12 * 2 = 4.8 makes 24.
  return attackDamage + Gain(attackDamage, unitType == UnitType::ZADAZODO ? 0.05 : 0.12, lv / 3);
}

int UnitData::UnitStarts::GetAttackPushPower(int lv) const {
  const int levelsPerStep = unitType == UnitType::MINER ? 4 : 8;
  return attackPushPower + Gain(attackPushPower, 0.1, Resolve(lv) / levelsPerStep);
}

float UnitData::UnitStarts::GetPassivePower(UnitType kind, int lv) const {
  lv = Resolve(lv);
  const auto grown = [&](int levelsPerStep, float gain) {
    const int steps = lv / levelsPerStep;
    return passivePower + static_cast<float>(steps) * gain;
  };
  switch (kind) {
    case UnitType::VIDEVIZEVE:
      return grown(8, 0.5f);
    case UnitType::ARCHER:
      return grown(8, 0.07f);
    case UnitType::DUZUDIVA:
      return grown(8, 0.08f);
    case UnitType::ZADAZODO:
      return grown(8, 1);
    case UnitType::GIANT:
      return grown(5, 0.06f);
    case UnitType::STATUE:
      // Unlike grown, this adds whole points only: 10 at level 9 gains 4.5, which counts as 4.
      return passivePower + static_cast<float>(Gain(passivePower, 0.15, lv / 3));
    default:
      return passivePower;
  }
}

void UnitData::UnitStarts::SetLevel(int value) const { engine::prefs::SetInt(LevelKey(unitType), value); }

void UnitData::UnitStarts::Describe(engine::Fields& fields) {
  fields("unitType", unitType)("maxHealth", maxHealth)("attackDamage", attackDamage);
  fields("attackPushPower", attackPushPower)("runModifier", runModifier);
  fields("passivePower", passivePower)("basePower", basePower);
}

int UnitData::StoredLevel(UnitType unitType) {
  // Clamped on reading because SetLevel does not clamp: a stored 0 counts as 1 and a stored 40 as
  // 25.
  return std::clamp(engine::prefs::GetInt(LevelKey(unitType), 1), 1, kMaxLevel);
}

const UnitData::UnitStarts& UnitData::GetUnitStart(UnitType unitType) const {
  const UnitStarts* row = FindOnlyRow(unitStarts, &UnitStarts::unitType, unitType);
  if (!row) throw std::logic_error("no stats for " + std::string(engine::EnumName(unitType)));
  return *row;
}

void UnitData::Describe(engine::Fields& fields) { fields("unitStarts", unitStarts); }

}  // namespace quillmar
