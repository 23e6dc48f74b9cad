#pragma once

#include <array>
#include <vector>

namespace quillmar {

class Unit;

enum class FormationGroup { GIANTS, MEELEE, CASTERS, ARCHERS, MINERS, GENERALS };

/// The units of one group of one side in rank order: columns of four, the first column at the front.
class Formation {
 public:
  using Group = FormationGroup;

  static constexpr int UNITS_PER_COLUMN = 4;
  /// The room a group takes for each of its columns.
  static constexpr float ROW_GAP = 1.15f;
  /// How far the farthest row stands ahead of the nearest.
  static constexpr float BOTTOM_X_OFFSET = 1.25f;
  /// From the front of the line to its back.
  static constexpr std::array formationOrder{Group::GENERALS, Group::GIANTS,  Group::MEELEE,
                                             Group::CASTERS,  Group::ARCHERS, Group::MINERS};

  /// Inserts the unit at the rank of its kind; the rest of that row steps back.
  void Add(Unit* unit);
  /// The rest of the unit's row steps forward.
  void Remove(Unit* unit);
  /// Swaps the units that have overtaken the one in front of them.
  void Update() { FilterDownARandomRow(); }
  int FormationCols() const { return (size() + UNITS_PER_COLUMN - 1) / UNITS_PER_COLUMN; }
  int size() const { return static_cast<int>(units.size()); }
  static bool ShouldSwitchUnitsInFormation(const Unit& unitInFront, const Unit& unitBehind);

  /// Index i is column i / 4 and row i % 4.
  std::vector<Unit*> units;

 private:
  void FilterDownARandomRow();
};

}  // namespace quillmar
