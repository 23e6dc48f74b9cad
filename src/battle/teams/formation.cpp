/*
 * Keeps a group's units in one flat list that reads as columns of four, so a step of four slots is
 * a step back in the same row. `Add` and `Remove` shift units along such steps, and the regular
 * update swaps neighbours whose places on the field have reversed.
 */
#include "battle/teams/formation.h"

#include <algorithm>

#include "battle/teams/team.h"
#include "battle/units/unit.h"

namespace quillmar {
namespace {

constexpr std::size_t kColumn = Formation::UNITS_PER_COLUMN;

/// Kinds without a rank stand ahead of all others.
int RankOf(const Unit& unit) {
  const auto found = std::ranges::find(Unit::formationOrder, unit.type);
  return found == Unit::formationOrder.end() ? -1 : static_cast<int>(found - Unit::formationOrder.begin());
}

}  // namespace

void Formation::Add(Unit* unit) {
  const int rank = RankOf(*unit);
  // Only a strictly higher rank gives way, so a newcomer stands behind its equals.
  const auto outranked = std::ranges::find_if(units, [rank](const Unit* other) { return RankOf(*other) > rank; });
  Unit* carried = unit;
  // With 6 units and slot 1, the newcomer takes 1, the old 1 goes to 5 and the old 5 is appended
  // at 6.
  for (std::size_t slot = outranked - units.begin(); slot < units.size(); slot += kColumn)
    std::swap(carried, units[slot]);
  units.push_back(carried);
}

void Formation::Remove(Unit* unit) {
  std::size_t slot = std::ranges::find(units, unit) - units.begin();
  if (slot == units.size()) return;
  // With 7 units and slot 1 removed, 5 moves to 1, then slot 5 is erased and the old 6 becomes 5.
  for (; slot + kColumn < units.size(); slot += kColumn) units[slot] = units[slot + kColumn];
  units.erase(units.begin() + static_cast<std::ptrdiff_t>(slot));
}

bool Formation::ShouldSwitchUnitsInFormation(const Unit& unitInFront, const Unit& unitBehind) {
  const float direction = static_cast<float>(unitInFront.team->direction);
  // The direction mirrors x for the side that advances leftwards. Equal positions cause no swap.
  return unitInFront.position().x * direction < unitBehind.position().x * direction;
}

void Formation::FilterDownARandomRow() {
  // Rows never mix, so one walk through the list passes down each of them in turn.
  for (std::size_t slot = 0; slot + kColumn < units.size(); ++slot) {
    Unit*& front = units[slot];
    Unit*& behind = units[slot + kColumn];
    // This pair keeps its order even when the one behind has overtaken.
    const bool shieldsSwordsman = front->type == UnitType::DUZUDIVA && behind->type == UnitType::VIDEVIZEVE;
    if (!shieldsSwordsman && ShouldSwitchUnitsInFormation(*front, *behind)) std::swap(front, behind);
  }
}

}  // namespace quillmar
