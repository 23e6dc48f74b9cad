// A side's build queue, and how units join and leave it.

#include <tuple>

#include "battle/ai/unit_ai.h"
#include "battle/chance.h"
#include "battle/seam/battle_hud.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "data/audio/play_sound.h"
#include "data/tournament/tournament_data.h"
#include "platform/storage/settings.h"

namespace quillmar {
namespace {

// An order of 10 seconds is done in about 2.
constexpr float kInstantBuildSpeed = 5;
constexpr float kGiantAvatarBuildTime = 0.5f, kVidevizeveAvatarBuildTime = 0.8f;
constexpr float kSpawnSetBack = 0.5f, kSpawnRadius = 2, kFirstWaypointLead = 3;
constexpr float kRefusalVolume = 0.25f;

/// An instance is named after the first id it was given.
void NameAfterId(engine::Object& object, int id) {
  constexpr std::string_view kMark = "Clone";
  const std::size_t at = object.name().find(kMark);
  // Replacing the mark also removes it, so a later call on a reused object finds nothing and keeps
  // the first name.
  if (at != std::string::npos) object.SetName(std::string(object.name()).replace(at, kMark.size(), std::to_string(id)));
}

}  // namespace

float Team::CostOf(const Unit& kind) const {
  const float factor = IsFriendly() ? 1 : Battlefield::current->difficultyModifers.unitCost;
  return factor * static_cast<float>(kind.GetCost(IsFriendly()));
}

bool Team::CanPay(UnitType unitType) const {
  const Unit* kind = Unit::GetUnitData(unitType);
  return kind && CostOf(*kind) <= static_cast<float>(gold);
}

// Gold and population are charged when the order is placed, not when the unit appears.
// `UpdateBuildQueues` therefore builds with `includePopulation` false, or the unit would count
// twice.
void Team::QueueUnit(UnitType unitType) {
  const Unit* kind = Unit::GetUnitData(unitType);
  if (!kind) return;
  const float cost = CostOf(*kind);
  const bool lacksGold = !CanPay(unitType);
  // Filling the limit exactly is allowed; only going over it is refused.
  if (lacksGold || population + kind->population > LevelRules::current->populationLimit) {
    if (IsFriendly()) WarnOfRefusal(lacksGold);
    return;
  }
  // The fraction is dropped from the charge but not from the check: a price of 172.5 needs 173
  // gold and takes 172.
  gold -= static_cast<int>(cost);
  population += kind->population;
  const float buildTime = BuildTimeOf(*kind);
  buildQueue.push_back({unitType, buildTime, buildTime});
  ++numberOfUnitsInBuildQueues[unitType];
}

// When both gold and population fall short, only the gold is mentioned. The sound plays even
// without a HUD.
void Team::WarnOfRefusal(bool lacksGold) const {
  PlayScreenSound("Error", kRefusalVolume, 0);
  if (!BattleHud::current) return;
  if (lacksGold) {
    BattleHud::current->WarnNotEnoughGold();
  } else {
    BattleHud::current->WarnNotEnoughPopulation();
  }
}

// Only the player's side in a tournament builds faster, and only the kind that matches the avatar:
// 20 seconds become 10 for a giant and 16 for a videvizeve.
float Team::BuildTimeOf(const Unit& kind) const {
  const auto seconds = static_cast<float>(kind.buildTime);
  if (!IsFriendly() || !CampaignData::IsInTournamentMode()) return seconds;
  using Avatar = TournamentData::AvatarType;
  const Avatar avatar = TournamentData::GetAvatarType();
  if (avatar == Avatar::GIANT && kind.prefabType == UnitType::GIANT) return seconds * kGiantAvatarBuildTime;
  if (avatar == Avatar::VIDEVIZEVE && kind.prefabType == UnitType::VIDEVIZEVE)
    return seconds * kVidevizeveAvatarBuildTime;
  return seconds;
}

void Team::DeQueueUnit(UnitType unitType) {
  const auto newest = std::ranges::find(buildQueue.rbegin(), buildQueue.rend(), unitType, &UnitBuildQueue::type);
  if (newest == buildQueue.rend()) return;
  // `QueueUnit` takes no kind without data, so an order found in the queue has a record to read.
  const Unit& kind = *Unit::GetUnitData(unitType);
  gold += kind.GetCost(IsFriendly());
  population -= kind.population;
  // The base of a reverse iterator points one past its element, so it is advanced once first to
  // erase the order that was found.
  buildQueue.erase(std::next(newest).base());
  --numberOfUnitsInBuildQueues[unitType];
}

void Team::UpdateBuildQueues() {
  if (buildQueue.empty()) return;
  const LevelRules& level = *LevelRules::current;
  UnitBuildQueue& head = buildQueue.front();
  head.timeRemaining -= engine::Time::Delta() * (level.hasInstantBuild ? kInstantBuildSpeed : 1);
  // An order ends only once its time drops below zero. At most one ends per call, and the time it
  // ran over is not passed to the next.
  if (head.timeRemaining >= 0 && !(level.isDebugLevel && engine::settings::Developer())) return;
  // The kind is copied first, since erasing the front order leaves `head` referring to something
  // else or to nothing.
  const UnitType type = head.type;
  buildQueue.erase(buildQueue.begin());
  --numberOfUnitsInBuildQueues[type];
  BuildUnit(type, false);
}

Unit* Team::BuildUnit(UnitType unitType, bool includePopulation) {
  Unit* unit = Unit::CreateUnit(unitType);
  units.push_back(unit);
  formations[unit->formationGroup].Add(unit);
  const auto forward = static_cast<float>(direction);
  const engine::Vec2 gate{CastleX() - kSpawnSetBack * forward, Battlefield::kBandMiddle};
  unit->object().SetPosition(engine::Vec3(gate + RandomInUnitCircle() * kSpawnRadius));
  // `Init` has to run before the waypoint is set, because it is what gives a unit such as the
  // archer its `ai`.
  unit->Init(this);
  unit->ai->SetWaypoint(unit->position().xy() + engine::Vec2{kFirstWaypointLead * forward, 0});
  unit->id = Battlefield::current->unitId++;
  NameAfterId(unit->object(), unit->id);
  // Ids rise with each unit built, so within a kind the older ones come first. The id must
  // therefore be set before this sort.
  std::ranges::sort(units, {}, [](const Unit* each) { return std::tuple(each->type, each->id); });
  UpdateFormation();
  if (includePopulation) population += unit->population;
  if (unit->type != UnitType::MINER) militaryPopulation += unit->population;
  ApplyOverrides(*unit, unitType);
  return unit;
}

void Team::ApplyOverrides(Unit& unit, UnitType unitType) const {
  if (IsFriendly()) return unit.SetMultipliers(1, 1);
  // Entries for other kinds are skipped, and if several match, they are applied in list order.
  for (const UnitOverrides& entry : teamVariables.customUnits) {
    if (entry.unit != unitType) continue;
    unit.SetStats(entry.level);
    unit.SetMultipliers(entry.healthMultiplier, entry.damageMultiplier);
  }
}

void Team::RemoveUnit(Unit* unit) {
  // A unit that is no longer listed ends the call here, so removing it twice cannot lower the
  // populations twice or count two losses. Only the pointer leaves the list; the unit is still
  // read below.
  if (std::erase(units, unit) == 0) return;
  formations[unit->formationGroup].Remove(unit);
  UpdateFormation();
  population -= unit->population;
  if (unit->type != UnitType::MINER) militaryPopulation -= unit->population;
  ++unitsLost;
}

}  // namespace quillmar
