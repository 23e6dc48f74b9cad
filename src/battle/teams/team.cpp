/*
 * Holds one side's units, formations, stance and selection, and steps them. The constructor puts
 * the statue first in `units` and fills the tables before any update. `Update` first puts the
 * formations in order, then refreshes the average position and build queues, steps the wall
 * archers and the units' AIs, and lastly reforms the line unless the side is garrisoned.
 */
#include "battle/teams/team.h"

#include "battle/ai/unit_ai.h"
#include "battle/control/user_interface.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/spells/spell.h"
#include "battle/structures/statue.h"
#include "battle/structures/wall_banner.h"
#include "platform/ui/canvas.h"

namespace quillmar {

Team::Team(engine::Object& castle, engine::Object& wall, int direction, Statue& statue, TeamVariables& teamVariables)
    : castle(&castle),
      wall(&wall),
      direction(direction),
      gold(Battlefield::STARTING_GOLD),
      statue(&statue),
      teamVariables(teamVariables),
      averageMilitaryPositionX(wall.position().x) {
  // The statue reads its side through `this`, so it is set up only after the member initialisers
  // have run.
  statue.Init(this);
  units.push_back(&statue);
  for (const UnitType type : engine::EnumValues<UnitType>()) numberOfUnitsInBuildQueues[type] = 0;
  for (const Formation::Group group : Formation::formationOrder) formations[group] = {};
  castleArchers = std::make_unique<CastleArchers>(*this);
  if (const auto* canvas = wall.GetInChildren<engine::Canvas>(true)) {
    dropOffGoldCanvas = &canvas->object();
    dropOffGoldCanvas->SetActive(false);
  }
  SetWallRenderOrders();
  if (auto* banner = wall.GetInChildren<WallBanner>()) banner->Show(IsFriendly());
}

Team::~Team() = default;

void Team::SetWallRenderOrders() {
  for (engine::Graphic* piece : wall->GetAllInChildren<engine::Graphic>()) {
    piece->sortingLayer = kStageLayer;
    Battlefield::SetRenderLayer(piece->object(), &piece->object());
  }
}

void Team::Update() {
  for (auto& [group, formation] : formations) formation.Update();
  UpdateAverageMilitaryPosition();
  UpdateBuildQueues();
  castleArchers->Update();
  UpdateUnits();
  if (stance != Stance::GARRISON) ReformWhenDue();
}

void Team::UpdateAverageMilitaryPosition() {
  float sum = 0;
  int count = 0;
  for (const Unit* unit : units) {
    if (!unit->IsMilitaryUnit() || unit->IsDead()) continue;
    sum += unit->position().x;
    ++count;
  }
  // With no living military unit the wall stands in, which also avoids dividing by zero.
  averageMilitaryPositionX = count > 0 ? sum / static_cast<float>(count) : WallX();
}

void Team::UpdateUnits() {
  mostForwardUnit = nullptr;
  // Once a side has won, the AIs rest and `mostForwardUnit` stays null, so its readers must test
  // it.
  if (Battlefield::current->winningTeam) return;
  const LevelRules& level = *LevelRules::current;
  const Unit* controlled = UserInterface::ControlledUnit();
  float farthest = 0;
  // By index, since an AI's step may add a unit to the list.
  for (std::size_t i = 0; i < units.size(); ++i) {
    Unit* unit = units[i];
    // A controlled or held unit skips its AI but still counts for the front.
    if (unit != controlled && !level.HoldsUnit(*unit)) unit->ai->Update();
    const float advance = unit->position().x * static_cast<float>(direction);
    // The first unit is taken at any position, so negative advances compare properly: for
    // direction -1, units at x 8 and 5 give -8 and -5, and the one at 5 leads.
    if (i > 0 && advance <= farthest) continue;
    mostForwardUnit = unit;
    farthest = advance;
  }
}

bool Team::TakeStance(Stance wanted) {
  // Asking for the present stance changes neither the time stamp nor the formation.
  if (stance == wanted) return false;
  timeOfStanceChange = engine::Time::Now();
  stance = wanted;
  UpdateFormation();
  return true;
}

int Team::NumberOfUnitsOfType(UnitType type) const {
  return static_cast<int>(
      std::ranges::count_if(units, [type](const Unit* unit) { return unit->type == type && !unit->IsDead(); }));
}

// The map keeps ownership; the caller gets a plain pointer, or null if the side has no such spell.
Spell* Team::GetSpell(ShopData::Item item) const {
  const auto found = spells.find(item);
  return found == spells.end() ? nullptr : found->second.get();
}

void Team::SetUnitSelected(Unit* unit) {
  // Clearing the old star first lets the same unit be selected again and keep its star. Null just
  // deselects.
  if (unitSelected) unitSelected->SetStar(false);
  unitSelected = unit;
  if (unit) unit->SetStar(true);
}

}  // namespace quillmar
