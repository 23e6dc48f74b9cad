// A Unit's numbers: upgrades, the buffs of its equipment, and its price.

#include "battle/units/unit.h"
#include "battle/units/unit_support.h"
#include "data/data_manager.h"
#include "data/units/team_manager.h"

namespace quillmar {
namespace {

constexpr float kGiantAvatarDiscount = 0.75f;

// A range test on the enum, so it depends on the order of UnitType: a kind inserted between these
// two would start taking buffs.
bool TakesSkinBuffs(UnitType type) { return type >= UnitType::VIDEVIZEVE && type <= UnitType::GIANT; }

void Apply(const Buff& buff, UnitStats& stats) {
  switch (buff.buffType) {
    case BuffType::HEALTH:
      stats.maxHealth += buff.buffValue;
      break;
    case BuffType::DAMAGE:
      stats.attackDamage += buff.buffValue;
      break;
    case BuffType::ATTACK_IMPACT:
      // A share of the present power, cut to a whole number, so buffs compound: 5000 with 0.25
      // gives 6250, and a second 0.25 adds 1562 for 7812.
      stats.attackPushPower += std::trunc(stats.attackPushPower * buff.buffValue);
      break;
    case BuffType::CRITCHANCE:
    case BuffType::BLOCKCHANCE:
    case BuffType::MAX_MINIONS:
    case BuffType::SIZE_UP:
    case BuffType::FIRST_STRIKE:
      // These kinds share one number, because passivePower means something different for each unit
      // type.
      stats.passivePower += buff.buffValue;
      break;
  }
}

}  // namespace

// Overwrites the stats instead of adding to them, so it has to run before GetSkinBuff or the buffs
// are lost.
void Unit::SetStats(int lv) {
  const UnitData::UnitStarts& row = DataManager::Instance()->GetUnitData().GetUnitStart(type);
  health = maxHealth = row.GetHealth(lv);
  // A miner takes only health from the table and keeps its other stats as they were.
  if (type == Type::MINER) return;
  passivePower = row.GetPassivePower(type, lv);
  attackDamage = row.GetDamage(lv);
  attackPushPower = row.GetAttackPushPower(lv);
}

void Unit::GetSkinBuff() {
  const SkinStat* skins = DataManager::Instance()->skinData.GetSkinStat(type);
  if (!skins || !TakesSkinBuffs(type)) return;
  for (const auto& piece : TeamManager::Instance()->GetEquippedList(type)) {
    for (const Buff& buff : skins->GetSkinInfo(piece.equipmentType, piece.equipmentIndex).buffList) Apply(buff, *this);
  }
}

void Unit::SetMultipliers(float healthFactor, float damageFactor) {
  healthMutliplier = healthFactor;
  damageMultiplier = damageFactor;
}

int Unit::GetCost(bool isOwnedByUser) const {
  const bool isDiscounted =
      isOwnedByUser && type == Type::GIANT && IsTournamentAvatar(TournamentData::AvatarType::GIANT);
  // A cost of 150 becomes 112.5 and is then rounded to a whole price.
  return isDiscounted ? engine::RoundToInt(cost * kGiantAvatarDiscount) : cost;
}

}  // namespace quillmar
