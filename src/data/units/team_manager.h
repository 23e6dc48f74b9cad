#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/units/unit_data.h"
#include "data/units/user_unit_data.h"
#include "foundation/scene/singleton.h"

namespace quillmar {

struct SkinData;

/// Keeps the player's roster in step with the upgrade levels and the skin catalogue, and counts team power.
/// It wakes after the DataManager.
class TeamManager : public sdk::Singleton<TeamManager> {
 public:
  /// The kinds that every roster holds.
  static constexpr std::array DefaultUnits{UnitType::STATUE, UnitType::MINER,    UnitType::VIDEVIZEVE,
                                           UnitType::ARCHER, UnitType::DUZUDIVA, UnitType::ZADAZODO,
                                           UnitType::GIANT};
  static constexpr std::array UnitHasSkins{UnitType::MINER,    UnitType::VIDEVIZEVE, UnitType::ARCHER,
                                           UnitType::DUZUDIVA, UnitType::ZADAZODO,   UnitType::GIANT};

  Roster Team;
  /// As last counted.
  int TeamPower = 0;
  /// The roster has changed since the last UpdateTeamInfo.
  bool requireRefresh = false;

  void LoadTeam();
  void SaveTeam() const;
  const Roster& GetTeam() const { return Team; }
  /// The roster's stored text, or `fallback` when there is none.
  static std::string GetTeamInfo(std::string_view fallback = {});
  /// An opponent's roster from its text, at the player's own levels; a made-up one when the text is empty or unusable.
  Roster GetTeam(std::string_view teamInfo) const;

  static Roster GenerateNewTeam();
  /// Adds the kinds and slots that the roster lacks, and gives the default kinds their stored levels.
  static Roster& MigrateTeam(Roster& team);
  /// The player's kinds at slightly different levels, in skins that the player owns.
  Roster GenerateFakeTeam() const;

  /// Also notes each entry's share in its `power`.
  static int GetTeamPower(Roster& team);
  int GetUserTeamPower() { return GetTeamPower(Team); }
  static int GetUnitPower(const UserUnitData& userUnit, const UnitData::UnitStarts& stats, const SkinData& skinData);

  void SetRequireRefresh(bool value) { requireRefresh = value; }
  /// When a refresh is due: takes over new levels, saves, recounts the power and announces it.
  void UpdateTeamInfo();

  bool IsEquipmentUnlocked(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const;
  bool IsEquipmentEquipped(UnitType unitType, EquipmentType equipmentType, int equipmentIndex) const;
  void UnlockEquipment(UnitType unitType, EquipmentType equipmentType, int equipmentIndex);
  /// A locked skin changes nothing.
  void EquipEquipment(UnitType unitType, EquipmentType equipmentType, int equipmentIndex);
  /// Empty for a skin that the catalogue lacks.
  static std::string GetEquipmentSkinName(UnitType unitType, EquipmentType equipmentType, int equipmentIndex);
  /// A kind's equipment in `team`, or in the player's roster; empty when the kind is absent.
  const Equipments& GetEquippedList(UnitType unitType, const Roster* team = nullptr) const;
  /// The index worn in a slot; 0 when there is no such slot.
  int GetEquippedEquipment(UnitType unitType, EquipmentType equipmentType) const;
  static int GetEquippedEquipment(const Equipments& equipments, EquipmentType equipmentType);

  static std::vector<UnitType> teamUnits();
  static void SetTeamUnits(const std::vector<UnitType>& kinds);

  void OnWake() override;

 private:
  UserUnitData::UserUnitEquipment* FindOwnSlot(UnitType unitType, EquipmentType equipmentType);
  void OnEquipmentChanged();
};

}  // namespace quillmar
