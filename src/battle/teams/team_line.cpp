// Where a side's line stands, and each unit's place in it.

#include "battle/ai/unit_ai.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

constexpr int kRows = Formation::UNITS_PER_COLUMN;
constexpr float kDefendFromCastle = 15.75f, kGoldRushShortOfMiddle = 10, kGiantsFromCastle = 15;
constexpr float kRoomBehindGeneral = 2;
/// The line is formed again when its goal has moved this far, and otherwise every few seconds.
constexpr float kGoalDrift = 2, kShortestReform = 1, kLongestReform = 6;

}  // namespace

/// How far the placing of the line has come, from its front backward.
struct Team::LineCursor {
  // The x where the front of the next group belongs; it moves back by the depth of each group
  // placed.
  float goalX = 0;
  // Columns taken by the groups already placed, so that column numbers run on through the whole
  // line.
  int column = 0;
  bool isGeneralPlaced = false;
  /// The last unit of the group in front that has arrived.
  Unit* anchor = nullptr;
};

// The offset is zero at the bottom edge of the field, grows evenly to the full `BOTTOM_X_OFFSET`
// at the top, and mirrors for the enemy. `x` has no influence.
float Team::GetXOffsetFromY(float /*x*/, float y) const {
  const float farness =
      (y - Battlefield::BATTLEFIELD_BOTTOM) / (Battlefield::BATTLEFIELD_TOP - Battlefield::BATTLEFIELD_BOTTOM);
  return farness * Formation::BOTTOM_X_OFFSET * static_cast<float>(direction);
}

float Team::GetYPositionFromRow(int row, int unitsInColumn) {
  // Half a row is added to hit the middle of each slot: 4 units stand at depths 0.125, 0.375,
  // 0.625 and 0.875, and a lone one at 0.5.
  return Battlefield::YAtDepth((static_cast<float>(row) + 0.5f) / static_cast<float>(unitsInColumn));
}

float Team::GetDefendPositionX() const {
  const auto forward = static_cast<float>(direction);
  if (LevelRules::current->goldDistrubtionType != GOLD_DISTRIBUTION_TYPE::GOLD_RUSH)
    return CastleX() + kDefendFromCastle * forward;
  // The statues stand as far from their castles as each other, and a defence level has only one of them.
  const bool hasBoth = statue && enemyTeam->statue;
  // In a gold rush both sides stop short of the middle: with ends at -40 and 40, the player's line
  // stands at -10 and the enemy's at 10.
  const float ends =
      hasBoth ? statue->position().x + enemyTeam->statue->position().x : CastleX() + enemyTeam->CastleX();
  return ends / 2 - kGoldRushShortOfMiddle * forward;
}

float Team::GetFormationPositionX() const {
  // An attack aims at the average place of the enemy's army, so the goal moves along with it.
  return stance == Stance::ATTACK ? enemyTeam->averageMilitaryPositionX : GetDefendPositionX();
}

// The drift test lets the line follow a moving goal without waiting for the timer. Any other call
// of `UpdateFormation`, as when a unit joins, restarts the clock but keeps the delay drawn here.
void Team::ReformWhenDue() {
  const bool isDue = engine::Time::Now() - lastFormationUpdate > nextFormationUpdateDelay;
  if (!isDue && std::abs(lastAttackX - GetFormationPositionX()) <= kGoalDrift) return;
  UpdateFormation();
  nextFormationUpdateDelay = engine::Random::Range(kShortestReform, kLongestReform);
}

void Team::UpdateFormation() {
  if (stance == Stance::GARRISON) {
    // The goal lies one unit behind the castle, seen from the side's own front.
    MoveInFormation(CastleX() - static_cast<float>(direction), true);
  } else {
    lastAttackX = GetFormationPositionX();
    MoveInFormation(lastAttackX, false);
  }
  lastFormationUpdate = engine::Time::Now();
}

void Team::MoveInFormation(float goalX, bool garrison, bool /*isFollowTheLeader*/) {
  // Cleared on each pass, so that the first unit put in a row is recognised as its front.
  rowLeaders = {};
  LineCursor cursor{.goalX = goalX};
  for (const Formation::Group group : Formation::formationOrder) {
    const Formation& formation = formations[group];
    PlaceGroup(formation, garrison, cursor);
    // Multiplying by the direction moves the goal backward for either side. A group without
    // columns moves nothing.
    cursor.goalX -= Formation::ROW_GAP * static_cast<float>(formation.FormationCols() * direction);
    cursor.column += formation.FormationCols();
  }
}

void Team::PlaceGroup(const Formation& formation, bool garrison, LineCursor& cursor) {
  const auto forward = static_cast<float>(direction);
  Unit* lastArrived = nullptr;
  for (int index = 0; index < formation.size(); ++index) {
    Unit& unit = *formation.units[index];
    Ai& ai = *unit.ai;
    const bool staysOutside = garrison && unit.formationGroup == Formation::Group::GIANTS;
    unit.isGarrisoned = garrison && !staysOutside;
    if (ai.hasMadeItToFormationAfterSpawn) lastArrived = &unit;

    // Units fill one column before starting the next: if a column held 5, index 7 would be column
    // 1, row 2.
    const int column = index / kRows;
    ai.rowInFormation = index % kRows;
    ai.colInFormation = column + cursor.column;
    // The last column may be short, and its units then spread over the whole depth: 7 units in
    // columns of 5 leave 2, at depths 0.25 and 0.75.
    ai.unitsInColumn = std::min(kRows, formation.size() - column * kRows);
    ai.formationY = GetYPositionFromRow(ai.rowInFormation, ai.unitsInColumn);
    // The exchange records this unit and returns the one placed in the row before it, from
    // whichever group. Null means nobody stands ahead.
    ai.isAtFrontOfFormation = std::exchange(rowLeaders[ai.rowInFormation], &unit) == nullptr;
    // One full column earlier in the list is the same row, one column nearer the front. A dead
    // unit there is not followed.
    Unit* ahead = column > 0 ? formation.units[index - kRows] : nullptr;
    ai.unitToFollowInFormation = ahead && !ahead->IsDead() ? ahead : nullptr;
    ai.unitToStayBehind = cursor.anchor;

    // Giants do not go inside; while the others shelter they line up 15 in front of the castle.
    const float front = staysOutside ? CastleX() + kGiantsFromCastle * forward : cursor.goalX;
    // Once a general has his place, everyone placed after him stands 2 further back, later groups
    // included.
    const float setBack = static_cast<float>(column) + (cursor.isGeneralPlaced ? kRoomBehindGeneral : 0);
    ai.SetWaypoint({front - setBack * forward + GetXOffsetFromY(front, ai.formationY), ai.formationY});
    if (unit.formationGroup == Formation::Group::GENERALS) cursor.isGeneralPlaced = true;
  }
  // Set only after the loop, so the whole group stays behind the group in front and not behind its
  // own members. If none has arrived, the next group gets no anchor.
  cursor.anchor = lastArrived;
}

}  // namespace quillmar
