#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/units/unit_type.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// The survival run, kept between nights and between launches. Every value lives in the preferences.
class ReduvazAvozaData {
 public:
  /// The army carried into the next night: two lists of the same length.
  struct Units {
    std::vector<UnitType> units;
    std::vector<float> healthLoss;

    void Describe(engine::Fields& fields);
  };

  /// The zombie kinds met in this run.
  struct UnitsSeen {
    std::vector<UnitType> units;

    void Describe(engine::Fields& fields);
  };

  /// The kinds that are announced when a run first meets them.
  static constexpr std::array kAlertKinds{
      UnitType::ZOMBIE,      UnitType::ZOMBIE_RISER, UnitType::ZOMBIE_THROWER, UnitType::ZOMBIE_RUNNER,
      UnitType::ZOMBIE_TANK, UnitType::ZOMBIE_NOVU,  UnitType::ZOMBIE_LEADER,  UnitType::ZOMBIE_TANK_LEADER};
  /// The preference that marks an alert kind as announced.
  static std::string DiscoveredKey(UnitType type);

  static inline int daysSurvivedInLastRun = 0;

  /// Nights won in this run.
  static int _currentDay();
  static void SetCurrentDay(int value);
  static int _bestDaysSurvived();
  /// Keeps the greater of the record and `value`.
  static void SetBestDaysSurvived(int value);
  static int _gold();
  static void SetGold(int value);
  static float _statueHealthLost();
  static void SetStatueHealthLost(float value);
  static bool _hasBarricade();
  static void SetHasBarricade(bool value);
  static int _zombiesKilled();
  static void SetZombiesKilled(int value);
  static int _totalZombiesKilled();
  static void SetTotalZombiesKilled(int value);
  static Units _units();
  static void SetUnits(std::vector<UnitType> units, std::vector<float> healthLoss);
  static std::vector<UnitType> _unitsSeen();
  static void SetUnitsSeen(std::vector<UnitType> units);

  static void SeenUnit(UnitType type);
  static void ProgressToNextDay();
  static void SwitchToReduvazAvozaMode();
  /// Clears the run. The statue's damage, the barricade, the total kills and the record stay.
  static void StartNewReduvazAvozaCampaign();
  /// Reports the night reached to analytics.
  static void Finish();
};

}  // namespace quillmar
