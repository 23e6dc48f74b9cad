/*
 * Fills the statistics board for one kind at its stored level. UnitBoard::Show walks the rows and
 * asks FindRule how the kind presents each one; Fill then computes the value, the gain of the next
 * level and the two bars. A row without a rule is hidden, and so the same rows serve all the
 * kinds. The icons of the rows that change are handed back to the caller. A pulse started by a
 * refresh is carried on by each row's own OnFrame.
 */
#include "menus/upgrade/unit_board.h"

#include <cmath>
#include <optional>

#include "foundation/text/ui_extensions.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using enum TypeUnitAttr;
using enum UnitType;
using Stats = UnitData::UnitStarts;

const bool kRegistered = engine::Register<BgUnitAttribute>();

constexpr float kPercent = 100;

/// How one row presents one kind. Without an icon it keeps its authored name and icon.
struct RowRule {
  TypeUnitAttr row;
  /// None for all the kinds not listed before.
  std::optional<UnitType> kind;
  std::string_view key = {}, plainName = {};
  engine::Sprite UnitBoard::*icon = nullptr;
  // Scales the displayed numbers only; the bars use the raw values. A factor equal to kPercent
  // also makes Fill add the percent sign.
  float factor = 1;
};

// The first match wins, so the rules for a single kind must stand before the open rule of the same
// row. ATK for a MINER stops at "capacity" with factor 20, while an ARCHER passes on to "damage".
// PASSIVE has no open rule, so a kind that is not listed there loses the row.
constexpr RowRule kRules[] = {
    {HP, {}},
    {ATK, ZADAZODO, "magic_power", "Magic", &UnitBoard::spZadazodoMagic},
    {ATK, MINER, "capacity", "Capacity", &UnitBoard::spMineCapacity, 20},
    {ATK, STATUE, "gold_plus", "Gold Plus", &UnitBoard::spMineRate},
    {ATK, {}, "damage", "Atk", &UnitBoard::spAtk},
    {ATK_RATE, MINER, "mine_rate", "Mine Rate", &UnitBoard::spMineRate},
    {ATK_RATE, ZADAZODO, "attack_impact", "Atk Impact", &UnitBoard::spAtkRate, 18},
    {ATK_RATE, {}, "attack_impact", "Atk Impact", &UnitBoard::spAtkRate, 2},
    {MOVE_SPEED, {}},
    {PASSIVE, VIDEVIZEVE, "first_strike", "First Strike", &UnitBoard::spVidevIzevePassive, kPercent},
    {PASSIVE, ARCHER, "critical_chance", "Crit Chance", &UnitBoard::spArcherPassive, kPercent},
    {PASSIVE, DUZUDIVA, "block_chance", "Block Chance", &UnitBoard::spDuzudivaPassive, kPercent},
    {PASSIVE, ZADAZODO, "minions", "Max Minions", &UnitBoard::spZadaZodoPassive},
    {PASSIVE, GIANT, "size_up", "Size Up", &UnitBoard::spGiantPassive, kPercent},
    {PASSIVE, STATUE, "def_archer_damage", "Def Archer Dmg", &UnitBoard::spAtk},
};

/// None when the kind has no such row.
const RowRule* FindRule(TypeUnitAttr row, UnitType kind) {
  // Needed because both rows have an open rule, which would otherwise match the STATUE as well.
  if (kind == STATUE && (row == ATK_RATE || row == MOVE_SPEED)) return nullptr;
  for (const RowRule& rule : kRules)
    if (rule.row == row && rule.kind.value_or(kind) == kind) return &rule;
  return nullptr;
}

// Raw numbers, before a rule's factor. PASSIVE is the row that reaches the default case, as Show
// skips CRIT.
float ValueAt(TypeUnitAttr row, const Stats& stats, int level) {
  switch (row) {
    case HP:
      return static_cast<float>(stats.GetHealth(level));
    case ATK:
      return static_cast<float>(stats.GetDamage(level));
    case ATK_RATE:
      return static_cast<float>(stats.GetAttackPushPower(level));
    case MOVE_SPEED:
      return stats.GetRunModifier(level);
    default:
      return stats.GetPassivePower(stats.unitType, level);
  }
}

/// Returns whether the value grows at the next level.
bool Fill(BgUnitAttribute& row, const RowRule& rule, const Stats& stats, bool plain, bool haveFx) {
  const int level = stats.level();
  const float value = ValueAt(rule.row, stats, level);
  // At the last level the gain is 0, and no level beyond it is asked for.
  const float gain = level < UnitData::kMaxLevel ? ValueAt(rule.row, stats, level + 1) - value : 0;
  std::string current = engine::FloatText(value * rule.factor);
  std::string increase = engine::FloatText(gain * rule.factor);
  // An exact comparison works because these rules hold the constant itself. A value of 0.25 is
  // shown as 25 with the sign.
  if (rule.factor == kPercent) {
    current += plain && stats.unitType != GIANT ? " %" : "%";
    // The gain is rounded to whole percents, unlike the current value: a gain of 0.034 becomes 3,
    // not 3.4.
    increase = engine::FloatText(std::nearbyint(gain * kPercent)) + (plain ? " %" : "%");
  }
  row.updateAttr(current, gain > 0 ? "+" + increase : "", haveFx);
  // The check avoids a division by zero; the bars are then left as they were. With 40 now, 50 next
  // and 100 at the last level they stand at 0.4 and 0.5, and at the last level both reach 1.
  if (const float best = ValueAt(rule.row, stats, UnitData::kMaxLevel); best > 0)
    row.ShowProgress(value / best, (value + gain) / best);
  return gain != 0;
}

}  // namespace

void BgUnitAttribute::Describe(engine::Fields& fields) {
  fields("unitAttr", unitAttr)("iconInfo", iconInfo)("txtNameAttr", txtNameAttr)("txtCurrAttr", txtCurrAttr);
  fields("txtIncreaseAttr", txtIncreaseAttr)("barNow", barNow)("barNext", barNext)("scaleFx", pulse.scaleFx);
}

void BgUnitAttribute::changeInfo(engine::Sprite icon, std::string_view key) {
  iconInfo->sprite = icon;
  sdk::UIExtensions::SetValue(txtNameAttr, sdk::MutilLanguage::Instance().Find(key).value_or(std::string(key)));
}

void BgUnitAttribute::updateAttr(const std::string& current, const std::string& increase, bool haveFx) {
  sdk::UIExtensions::SetValue(txtCurrAttr, current);
  sdk::UIExtensions::SetValue(txtIncreaseAttr, increase);
  if (haveFx) pulse.Start(txtCurrAttr->object());
}

void BgUnitAttribute::ShowProgress(float now, float next) {
  barNow->fillAmount = now;
  barNext->fillAmount = next;
}

void BgUnitAttribute::OnFrame() { pulse.Step(txtCurrAttr->object()); }

void UnitBoard::Describe(engine::Fields& fields) {
  fields("listAttrUnit", listAttrUnit)("spAtk", spAtk)("spAtkRate", spAtkRate)("spHp", spHp);
  fields("spMineCapacity", spMineCapacity)("spMineRate", spMineRate)("spZadazodoMagic", spZadazodoMagic);
  fields("spVidevIzevePassive", spVidevIzevePassive)("spArcherPassive", spArcherPassive);
  fields("spDuzudivaPassive", spDuzudivaPassive)("spZadaZodoPassive", spZadaZodoPassive);
  fields("spGiantPassive", spGiantPassive);
}

std::vector<engine::Sprite> UnitBoard::Show(const Stats& stats, Wording wording, bool haveFx) const {
  const bool plain = wording == Wording::kPlain;
  std::vector<engine::Sprite> growing;
  for (const auto& row : listAttrUnit) {
    // These rows are passed over entirely, neither filled nor switched on or off.
    if (row->unitAttr == CRIT) continue;
    const RowRule* rule = FindRule(row->unitAttr, stats.unitType);
    row->object().SetActive(rule != nullptr);
    if (!rule) {
      // Empties the texts of the previous kind as well, and starts no pulse.
      row->updateAttr({}, {}, false);
      continue;
    }
    if (rule->icon) row->changeInfo(this->*rule->icon, plain ? rule->plainName : rule->key);
    // Read after changeInfo, so the returned icon is the one now on the row: spMineCapacity for a
    // MINER's ATK row. Rows without an icon in their rule return the authored one.
    if (Fill(*row, *rule, stats, plain, haveFx)) growing.push_back(row->iconInfo->sprite);
  }
  return growing;
}

}  // namespace quillmar
