/*
 * Loads, repairs, changes and stores the player's roster, and builds opponents' rosters by the
 * same steps. On waking, the stored roster is sanitized, brought in step by MigrateTeam, saved and
 * counted. Unlocking or equipping a skin saves at once but only marks the power as out of date;
 * UpdateTeamInfo later recounts and announces it. Skins come from the DataManager's catalogue, so
 * that must be ready first.
 */
#include "data/units/team_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/data_manager.h"
#include "data/menu_seam.h"
#include "data/storage/stored.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<TeamManager>();

constexpr std::string_view kRosterKey = "u_units_data";
constexpr std::string_view kTeamUnitsKey = "team_units";
/// How far a generated opponent's levels may lie from the player's.
constexpr int kFakeLevelsBelow = 4;
constexpr int kFakeLevelsAbove = 1;

using Equipment = UserUnitData::UserUnitEquipment;

const SkinStat* SkinsOf(UnitType kind) { return DataManager::Instance()->skinData.GetSkinStat(kind); }

// Serves const and mutable rosters alike. The pointer leads into the vector and is void once an
// entry is added.
template <class Team>
auto* FindUnit(Team& team, UnitType kind) {
  const auto found = std::ranges::find(team, kind, &UserUnitData::unitType);
  return found == team.end() ? nullptr : &*found;
}

template <class Slots>
auto* FindSlot(Slots& slots, EquipmentType type) {
  const auto found = std::ranges::find(slots, type, &Equipment::equipmentType);
  return found == slots.end() ? nullptr : &*found;
}

bool Owns(const Equipment* slot, int index) { return slot && std::ranges::count(slot->unlockedIndexes, index) > 0; }

/// Makes a roster from outside safe to play: each known kind once, at a level that exists.
Roster Sanitized(Roster received) {
  Roster team;
  for (UserUnitData& unit : received) {
    // Of two entries of one kind the first is kept. A number outside the enum has no name and is
    // dropped.
    if (engine::EnumName(unit.unitType).empty() || FindUnit(team, unit.unitType)) continue;
    // A level of 0 becomes 1, and one beyond the highest becomes the highest.
    unit.level = std::clamp(unit.level, 1, UnitData::kMaxLevel);
    team.push_back(std::move(unit));
  }
  return team;
}

void AddMissingSlots(UserUnitData& unit, const SkinStat& skins) {
  for (const EquipmentInfo& slot : skins.GetEquipmentList()) {
    // A new slot starts with skin 0 both owned and worn. GetSkinName throws if the catalogue lists
    // the slot without a single skin.
    if (!FindSlot(unit.equipments, slot.equipmentType))
      unit.equipments.push_back({slot.equipmentType, {0}, 0, slot.GetSkinName(0)});
  }
  // Counted afresh, so that repeated migrations do not add up. The free first skins count too:
  // three slots, one of them with a second skin, make 4.
  unit.totalSkins = 0;
  for (const Equipment& slot : unit.equipments) unit.totalSkins += static_cast<int>(slot.unlockedIndexes.size());
}

/// Whether the unit's level is one of the upgrade levels and each of its skins' numbers one that can be owned.
bool InRange(const UserUnitData& unit) {
  // There is no upper bound here; an index past the catalogue's list later yields a nameless skin
  // without buffs.
  const auto owned = [](int index) { return index >= 0; };
  return unit.level >= 1 && unit.level <= UnitData::kMaxLevel &&
         std::ranges::all_of(unit.equipments, [&owned](const UserUnitData::UserUnitEquipment& slot) {
           return owned(slot.equipmentIndex) && std::ranges::all_of(slot.unlockedIndexes, owned);
         });
}

/// A roster as the game writes it: never empty, each kind one that the game knows, once, and in its range. Anything
/// else is damage, which would otherwise be read as a roster made anew, without what was bought.
void ReadRoster(const std::string& text) {
  // The roster read here is thrown away; the check speaks through its exceptions.
  Roster roster;
  engine::FromJson(engine::Json::Parse(text), roster);
  if (roster.empty()) throw std::runtime_error("an empty roster");
  Roster known;
  for (const UserUnitData& unit : roster) {
    if (engine::EnumName(unit.unitType).empty() || FindUnit(known, unit.unitType))
      throw std::runtime_error("a kind of unit that is unknown or twice in the roster");
    if (!InRange(unit)) throw std::runtime_error("a level or a skin out of its range");
    known.push_back(unit);
  }
}

const bool kDeclared = stored::DeclareForm(std::string(kRosterKey), ReadRoster) &&
                       stored::DeclareRecord<std::vector<UnitType>>(std::string(kTeamUnitsKey));
}  // namespace

void TeamManager::OnWake() {
  Singleton::OnWake();
  LoadTeam();
  TeamPower = GetTeamPower(Team);
}

void TeamManager::LoadTeam() {
  // No stored record gives an empty roster, which the next step replaces with a new one.
  Team = Sanitized(stored::GetRecord<Roster>(kRosterKey).value_or(Roster()));
  if (Team.empty()) Team = GenerateNewTeam();
  // Runs on a loaded roster too, so that kinds or slots added to the game since the last save turn
  // up, and the save below writes them down.
  MigrateTeam(Team);
  SaveTeam();
}

void TeamManager::SaveTeam() const { stored::SetRecord(kRosterKey, Team); }

std::string TeamManager::GetTeamInfo(std::string_view fallback) {
  return engine::prefs::GetString(kRosterKey, fallback);
}

Roster TeamManager::GetTeam(std::string_view teamInfo) const {
  Roster team;
  try {
    if (!teamInfo.empty()) engine::FromJson(engine::Json::Parse(teamInfo), team);
  } catch (const engine::JsonError& error) {
    engine::LogWarning("An opponent's roster cannot be read: {}", error.what());
    // Parsing may have filled part of the roster before it failed; clearing it leads to the
    // made-up team below.
    team.clear();
  }
  team = Sanitized(std::move(team));
  // Migration replaces the levels of the default kinds with the player's own, whatever the text
  // said.
  return team.empty() ? GenerateFakeTeam() : MigrateTeam(team);
}

Roster TeamManager::GenerateNewTeam() {
  Roster team;
  return MigrateTeam(team);
}

Roster& TeamManager::MigrateTeam(Roster& team) {
  for (const UnitType kind : DefaultUnits) {
    if (!FindUnit(team, kind)) team.emplace_back().unitType = kind;
    // Looked up again because emplace_back may have moved the entries.
    UserUnitData& unit = *FindUnit(team, kind);
    // The upgrade store is the authority on levels; the one in the roster is a copy that is
    // overwritten here.
    unit.level = UnitData::StoredLevel(kind);
    if (const SkinStat* skins = SkinsOf(kind)) AddMissingSlots(unit, *skins);
  }
  return team;
}

Roster TeamManager::GenerateFakeTeam() const {
  Roster team = Team;
  for (UserUnitData& unit : team) {
    // The upper end is exclusive, hence the + 1: the shift runs from -4 to 1.
    const int level = unit.level + engine::Random::Range(-kFakeLevelsBelow, kFakeLevelsAbove + 1);
    // A level that would fall below 1 stays as it was: level 3 with a shift of -4 gives -1 and
    // remains 3.
    if (level > 0) unit.level = level;
    if (!SkinsOf(unit.unitType)) unit.equipments.clear();
    for (Equipment& slot : unit.equipments) {
      slot.equipmentIndex = slot.unlockedIndexes.empty() ? 0 : engine::Random::Pick(slot.unlockedIndexes);
      // The name is stored beside the index, so it has to be looked up anew whenever the index
      // changes.
      slot.skinName = GetEquipmentSkinName(unit.unitType, slot.equipmentType, slot.equipmentIndex);
    }
  }
  return team;
}

void TeamManager::UpdateTeamInfo() {
  if (!requireRefresh) return;
  // Levels must be taken over before the save and the count, or both would use the old ones.
  MigrateTeam(Team);
  SaveTeam();
  TeamPower = GetTeamPower(Team);
  ProfileEvents::OnChangeTeamPower.Raise(TeamPower);
  requireRefresh = false;
}

bool TeamManager::IsEquipmentUnlocked(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const {
  return Owns(FindSlot(GetEquippedList(unitType), equipmentType), equipmentIndex);
}

bool TeamManager::IsEquipmentEquipped(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const {
  const Equipment* slot = FindSlot(GetEquippedList(unitType), equipmentType);
  // A missing slot wears nothing, not even skin 0, whereas GetEquippedEquipment reports 0 for it.
  return slot && slot->equipmentIndex == equipmentIndex;
}

void TeamManager::UnlockEquipment(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) {
  Equipment* slot = FindOwnSlot(unitType, equipmentType);
  // A second entry for the same index would inflate totalSkins and make GenerateFakeTeam pick that
  // skin more often. Unlocking does not put the skin on.
  if (!slot || Owns(slot, equipmentIndex)) return;
  slot->unlockedIndexes.push_back(equipmentIndex);
  OnEquipmentChanged();
}

void TeamManager::EquipEquipment(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) {
  Equipment* slot = FindOwnSlot(unitType, equipmentType);
  // Covers a missing slot as well, since Owns is false for null.
  if (!Owns(slot, equipmentIndex)) return;
  slot->equipmentIndex = equipmentIndex;
  slot->skinName = GetEquipmentSkinName(unitType, equipmentType, equipmentIndex);
  OnEquipmentChanged();
}

void TeamManager::OnEquipmentChanged() {
  SaveTeam();  // at once, so that a skin reaches the disk together with its price
  requireRefresh = true;
}

// The pointer leads into Team and must not be kept across a change to the roster's entries or
// slots.
Equipment* TeamManager::FindOwnSlot(UnitType unitType, EquipmentType equipmentType) {
  UserUnitData* unit = FindUnit(Team, unitType);
  return unit ? FindSlot(unit->equipments, equipmentType) : nullptr;
}

std::string TeamManager::GetEquipmentSkinName(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) {
  const SkinStat* skins = SkinsOf(unitType);
  return skins ? skins->GetSkinInfo(equipmentType, equipmentIndex).skinName : std::string();
}

const Equipments& TeamManager::GetEquippedList(UnitType unitType, const Roster* team) const {
  static const Equipments none;
  // Without a roster given, the player's own is searched.
  const UserUnitData* unit = FindUnit(team ? *team : Team, unitType);
  return unit ? unit->equipments : none;
}

int TeamManager::GetEquippedEquipment(UnitType unitType, EquipmentType equipmentType) const {
  return GetEquippedEquipment(GetEquippedList(unitType), equipmentType);
}

int TeamManager::GetEquippedEquipment(const Equipments& equipments, EquipmentType equipmentType) {
  const Equipment* slot = FindSlot(equipments, equipmentType);
  return slot ? slot->equipmentIndex : 0;
}

std::vector<UnitType> TeamManager::teamUnits() {
  return stored::GetRecord<std::vector<UnitType>>(kTeamUnitsKey).value_or(std::vector<UnitType>());
}

void TeamManager::SetTeamUnits(const std::vector<UnitType>& kinds) { stored::SetRecord(kTeamUnitsKey, kinds); }

}  // namespace quillmar
