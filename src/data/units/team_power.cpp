/*
 * Counts the power of units and of a whole roster. A unit's basePower is split evenly among the
 * stats that count for it, and each share grows with the ratio of the current value to the value
 * at level 1. Buffs of the worn skins are applied to the current values before the shares are
 * summed, and GetTeamPower adds up the units.
 */
#include <algorithm>

#include "data/data_manager.h"
#include "data/units/team_manager.h"

namespace quillmar {
namespace {

/// Buffs in a roster from the server can compound without end; no sum of units may overflow.
constexpr float kMaxUnitPower = 1e7f;

/// One stat at level 1, at the unit's level with its buffs, and at its highest.
struct UnitStats {
  float baseStats = 0;
  float currentStats = 0;
  float maxStats = 0;

  // A stat that is 0 at its highest does not apply to the unit and takes no share.
  bool Counts() const { return maxStats != 0; }
  float Worth(float share) const {
    // With a share of 25, a stat grown from 10 to 15 is worth 37.5. A zero on either side gives
    // the plain share, which also avoids dividing by zero.
    return currentStats == 0 || baseStats == 0 ? share : currentStats * share / baseStats;
  }
};

enum StatIndex { kHealth, kDamage, kPush, kRun, kPassive, kStatCount };
using StatSheet = std::array<UnitStats, kStatCount>;

StatSheet Measure(const UserUnitData& unit, const UnitData::UnitStarts& row) {
  const auto measure = [&](auto stat) {
    const auto at = [&](int level) { return static_cast<float>((row.*stat)(level)); };
    return UnitStats{at(1), at(unit.level), at(UnitData::kMaxLevel)};
  };
  using Row = UnitData::UnitStarts;
  // Passive power has its value at the current level as its maximum too, so while that is 0 the
  // stat does not count and buffs to it add nothing.
  const float passive = row.GetPassivePower(unit.unitType, unit.level);
  // The order must follow StatIndex, because Apply picks the stats by it.
  return {measure(&Row::GetHealth), measure(&Row::GetDamage), measure(&Row::GetAttackPushPower),
          measure(&Row::GetRunModifier), UnitStats{row.GetPassivePower(unit.unitType, 1), passive, passive}};
}

void Apply(const Buff& buff, StatSheet& sheet) {
  switch (buff.buffType) {
    case BuffType::HEALTH:
      sheet[kHealth].currentStats += buff.buffValue;
      break;
    case BuffType::DAMAGE:
      sheet[kDamage].currentStats += buff.buffValue;
      break;
    case BuffType::ATTACK_IMPACT:
      // Works on the value so far, so buffs compound: 10 with two buffs of 0.1 becomes 11, then
      // 12.1. An added amount would need no such care for order.
      sheet[kPush].currentStats += sheet[kPush].currentStats * buff.buffValue;
      break;
    default:
      sheet[kPassive].currentStats += buff.buffValue;
  }
}

}  // namespace

int TeamManager::GetUnitPower(const UserUnitData& userUnit, const UnitData::UnitStarts& stats,
                              const SkinData& skinData) {
  StatSheet sheet = Measure(userUnit, stats);
  const auto counted = static_cast<int>(std::ranges::count_if(sheet, &UnitStats::Counts));
  // Whole-number division drops the remainder: 100 among 3 stats gives 33 each.
  const int share = counted == 0 ? 0 : stats.basePower / counted;

  if (const SkinStat* skins = skinData.GetSkinStat(userUnit.unitType)) {
    for (const auto& slot : userUnit.equipments)
      for (const Buff& buff : skins->GetSkinInfo(slot.equipmentType, slot.equipmentIndex).buffList) Apply(buff, sheet);
  }

  float power = 0;
  for (const UnitStats& stat : sheet)
    if (stat.Counts()) power += stat.Worth(static_cast<float>(share));
  // The cap comes before the cast, since a float beyond the range of int has no defined
  // conversion.
  return static_cast<int>(std::min(power, kMaxUnitPower));
}

int TeamManager::GetTeamPower(Roster& team) {
  const DataManager& data = *DataManager::Instance();
  int total = 0;
  for (UserUnitData& unit : team) {
    unit.power = GetUnitPower(unit, data.unitData.GetUnitStart(unit.unitType), data.skinData);
    total += unit.power;
  }
  return total;
}

}  // namespace quillmar
