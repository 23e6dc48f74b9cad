/*
 * Mans a side's wall with a fixed row of archers that step forward as units garrison. The
 * constructor creates them waiting behind the wall, each with a first waypoint. `Update` then
 * steps their AI itself and gives each a new post from the current garrison count.
 */
#include "battle/teams/castle_archers.h"

#include "battle/ai/unit_ai.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/archer.h"

namespace quillmar {
namespace {

constexpr int kGarrisonPerArcher = 3;
// How far behind the wall an archer stands.
constexpr float kOnTheWall = 1, kWaiting = 3, kOutOfSight = 20;

// Each row gets the middle of one of four equal bands: row 0 is at depth 0.875, row 3 at 0.125.
float RowY(int row) {
  return Battlefield::YAtDepth(1 - (static_cast<float>(row) + 0.5f) / CastleArchers::NUM_CASTLE_ARCHERS);
}

// Multiplying by the direction puts "behind" on the right side: with the wall at 10 and a distance
// of 3, it is 7 for direction 1 and 13 for -1.
engine::Vec2 BehindWall(const Team& team, float distance, int row) {
  return {team.WallX() - distance * static_cast<float>(team.direction), RowY(row)};
}

}  // namespace

CastleArchers::CastleArchers(Team& team) : team(team) {
  for (int row = 0; row < NUM_CASTLE_ARCHERS; ++row) {
    auto& archer = dynamic_cast<Archer&>(*Unit::CreateUnit(UnitType::ARCHER));
    archer.Init(&team);
    archers.push_back(&archer);
    archer.Garrison();
    archer.isCastleArcher = true;
    archer.ai->unitsInColumn = Formation::UNITS_PER_COLUMN;
    archer.ai->rowInFormation = row;
    archer.SetPosition(engine::Vec3(BehindWall(team, kWaiting, row)));
    archer.ai->SetWaypoint(archer.position().xy());
    if (team.IsFriendly()) {
      archer.SetSlotsFromCampaignData(archer.skeletonAnimation);
    } else {
      archer.SetColorSlot(true);
    }
  }
}

/// The zombies have no wall to man.
bool CastleArchers::IsOutOfTheBattle() const {
  return !team.IsFriendly() && LevelRules::current->GetGameType() == GAME_TYPE::REDUVAZ_AVOZA;
}

int CastleArchers::ActiveCount() const {
  if (IsOutOfTheBattle()) return 0;
  const auto garrisoned = static_cast<int>(std::ranges::count_if(team.units, &Unit::IsGarrisoned));
  // Rounds up, so 1 to 3 garrisoned units call one archer and 4 call two. The count may pass four;
  // the loop in `Update` bounds it.
  return (garrisoned + kGarrisonPerArcher - 1) / kGarrisonPerArcher;
}

void CastleArchers::Update() {
  const int active = ActiveCount();
  const float waiting = IsOutOfTheBattle() ? kOutOfSight : kWaiting;
  for (int row = 0; row < NUM_CASTLE_ARCHERS; ++row) {
    Archer& archer = *archers[row];
    // Runs before the new waypoint is set, so the AI acts on the post from the step before.
    if (!LevelRules::current->HoldsUnit(archer)) archer.ai->Update();
    archer.isCastleArcherActivated = row < active;
    engine::Vec2 post = BehindWall(team, archer.isCastleArcherActivated ? kOnTheWall : waiting, row);
    if (archer.isCastleArcherActivated) post.x += team.GetXOffsetFromY(post.x, post.y);
    archer.ai->SetWaypoint(post);
  }
}

}  // namespace quillmar
