#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "battle/seam/level_records.h"
#include "battle/teams/castle_archers.h"
#include "battle/teams/formation.h"
#include "data/economy/shop_data.h"
#include "data/units/unit_type.h"
#include "platform/scene/component.h"

namespace quillmar {

class Spell;
class Statue;
class Unit;

/// One side of a battle: its units, gold and build queue, its stance and line, and the spells it has running.
class Team : public engine::Tracked {
 public:
  enum class Stance { GARRISON, DEFEND, ATTACK };

  /// One order of the build queue.
  struct UnitBuildQueue {
    UnitType type = UnitType::MINION;
    float timeRemaining = 0;
    float buildTime = 0;
  };

  /// `direction` is +1 for the player's side and -1 for the enemy. The record must outlive the side.
  Team(engine::Object& castle, engine::Object& wall, int direction, Statue& statue, TeamVariables& teamVariables);
  Team(const Team&) = delete;
  Team& operator=(const Team&) = delete;
  ~Team() override;

  void SetEnemy(Team* team) { enemyTeam = team; }
  /// One physics step.
  void Update();

  /// Pays for a unit and queues it, if gold and population allow.
  void QueueUnit(UnitType unitType);
  /// Its gold would pay for one of that kind now; false for a kind that has no data.
  bool CanPay(UnitType unitType) const;
  /// Cancels the newest order of that kind and refunds it.
  void DeQueueUnit(UnitType unitType);
  /// Spawns a unit at the castle at once, whatever the gold and the population limit.
  Unit* BuildUnit(UnitType unitType, bool includePopulation);
  void RemoveUnit(Unit* unit);
  int GetPopulation() const { return population; }

  /// Each returns whether the stance changed.
  bool Defend() { return TakeStance(Stance::DEFEND); }
  bool Attack() { return TakeStance(Stance::ATTACK); }
  bool Garrison() { return TakeStance(Stance::GARRISON); }

  /// Gives every unit its place for the current stance.
  void UpdateFormation();
  void MoveInFormation(float goalX, bool garrison, bool isFollowTheLeader = false);
  float GetFormationPositionX() const;
  float GetDefendPositionX() const;
  /// How far the line is slanted along x at depth `y`.
  float GetXOffsetFromY(float x, float y) const;
  static float GetYPositionFromRow(int row, int unitsInColumn);

  /// Told by the direction, so it also holds while the side is being built.
  bool IsFriendly() const { return direction > 0; }
  float WallX() const { return wall->position().x; }
  float CastleX() const { return castle->position().x; }
  /// The living ones; queued orders do not count.
  int NumberOfUnitsOfType(UnitType type) const;
  float AverageMilitaryPositionX() const { return averageMilitaryPositionX; }
  bool IsSpellActive(ShopData::Item item) const { return spells.contains(item); }
  Spell* GetSpell(ShopData::Item item) const;
  /// The running spell as its kind, or none.
  template <class Kind>
  Kind* GetSpell(ShopData::Item item) const {
    return dynamic_cast<Kind*>(GetSpell(item));
  }
  Unit* UnitSelected() const { return unitSelected; }
  /// Also moves the unit's star mark.
  void SetUnitSelected(Unit* unit);

  engine::Ref<engine::Object> castle, wall;
  /// The living units and the statue, sorted by kind.
  std::vector<Unit*> units;
  std::map<Formation::Group, Formation> formations;
  std::unique_ptr<CastleArchers> castleArchers;
  /// Of the built units and the queued ones.
  int population = 0;
  /// Of the built units but for miners.
  int militaryPopulation = 0;
  int direction;
  Team* enemyTeam = nullptr;
  int gold;
  engine::Ref<Statue> statue;
  float timeOfStanceChange = 0;
  float lastProjectileLaunchTime = 0;
  float lastTeamDamagedTime = 0;
  /// Only the first order counts down.
  std::vector<UnitBuildQueue> buildQueue;
  std::map<UnitType, int> numberOfUnitsInBuildQueues;
  Stance stance = Stance::DEFEND;
  TeamVariables& teamVariables;
  /// None once the battle is decided.
  engine::Ref<Unit> mostForwardUnit;
  /// The wall's x while there is no military unit.
  float averageMilitaryPositionX;
  int unitsLost = 0;
  /// Driven by the player or, on the enemy side, picked by the persona. Write it with `SetUnitSelected`.
  engine::Ref<Unit> unitSelected;
  std::map<ShopData::Item, engine::Ref<Spell>> spells;

 private:
  struct LineCursor;

  bool TakeStance(Stance wanted);
  void SetWallRenderOrders();
  void UpdateAverageMilitaryPosition();
  void UpdateBuildQueues();
  void UpdateUnits();
  void ReformWhenDue();
  void WarnOfRefusal(bool lacksGold) const;
  /// What it pays for one of that kind: the enemy's price follows the difficulty.
  float CostOf(const Unit& kind) const;
  float BuildTimeOf(const Unit& kind) const;
  void ApplyOverrides(Unit& unit, UnitType unitType) const;
  void PlaceGroup(const Formation& formation, bool garrison, LineCursor& cursor);

  /// By row, the unit placed there last.
  std::array<Unit*, Formation::UNITS_PER_COLUMN> rowLeaders{};
  engine::Ref<engine::Object> dropOffGoldCanvas;
  float lastFormationUpdate = 0;
  float nextFormationUpdateDelay = 1;
  float lastAttackX = 0;
};

}  // namespace quillmar
