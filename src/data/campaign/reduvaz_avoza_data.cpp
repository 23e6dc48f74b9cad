/*
 * Stores the values of the survival run under preference keys: numbers and flags directly, the
 * army and the kinds met as records. Getters read the preferences at each call and setters write
 * at once, so there is no copy in memory to keep in step; only the length of the last run lives in
 * a static field. The run also occupies a save slot of CampaignData. Starting a new run deletes
 * keys, so that the getters fall back to their defaults.
 */
#include "data/campaign/reduvaz_avoza_data.h"

#include <algorithm>

#include "data/campaign/campaign_data.h"
#include "data/storage/stored.h"
#include "foundation/sdk.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/scene/scene.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

// Read while the key is absent, so deleting the key gives a new run its 500 gold.
constexpr int kStartingGold = 500;
constexpr float kStartingStatueHealthLost = 500;

constexpr std::string_view kCurrentDayKey = "reduvazAvoza_currentDay";
constexpr std::string_view kGoldKey = "reduvazAvoza_gold";
constexpr std::string_view kStatueHealthLostKey = "reduvazAvoza_statueHealthLost";
constexpr std::string_view kHasBarricadeKey = "reduvazAvoza_hasBarricade";
constexpr std::string_view kZombiesKilledKey = "reduvazAvoza_zombiesKilled";
constexpr std::string_view kTotalZombiesKilledKey = "reduvazAvoza_totalZombiesKilled";
constexpr std::string_view kBestDaysKey = "reduvazAvoza_bestDaysSurvived";
constexpr std::string_view kUnitsKey = "reduvazAvoza_units";
constexpr std::string_view kUnitsSeenKey = "reduvazAvoza_unitsSeen";

const bool kFormsDeclared =
    engine::prefs::DeclareEach({kCurrentDayKey, kGoldKey, kZombiesKilledKey, kTotalZombiesKilledKey, kBestDaysKey},
                               engine::prefs::Count()) &&
    engine::prefs::Declare(std::string(kStatueHealthLostKey), engine::prefs::Fraction()) &&
    engine::prefs::Declare(std::string(kHasBarricadeKey), engine::prefs::Flag()) &&
    engine::prefs::DeclarePrefix("ReduvazAvozaDiscovered_", engine::prefs::Flag());
const bool kDeclared = stored::DeclareRecord<ReduvazAvozaData::Units>(std::string(kUnitsKey)) &&
                       stored::DeclareRecord<ReduvazAvozaData::UnitsSeen>(std::string(kUnitsSeenKey));
const bool kCleared = engine::Scene::WhenCleared([] { ReduvazAvozaData::daysSurvivedInLastRun = 0; });
}  // namespace

int ReduvazAvozaData::_currentDay() { return engine::prefs::GetInt(kCurrentDayKey); }
void ReduvazAvozaData::SetCurrentDay(int value) { engine::prefs::SetInt(kCurrentDayKey, value); }

int ReduvazAvozaData::_gold() { return engine::prefs::GetInt(kGoldKey, kStartingGold); }
void ReduvazAvozaData::SetGold(int value) { engine::prefs::SetInt(kGoldKey, value); }

float ReduvazAvozaData::_statueHealthLost() {
  return engine::prefs::GetFloat(kStatueHealthLostKey, kStartingStatueHealthLost);
}
void ReduvazAvozaData::SetStatueHealthLost(float value) { engine::prefs::SetFloat(kStatueHealthLostKey, value); }

bool ReduvazAvozaData::_hasBarricade() { return stored::GetFlag(kHasBarricadeKey); }
void ReduvazAvozaData::SetHasBarricade(bool value) { stored::SetFlag(kHasBarricadeKey, value); }

int ReduvazAvozaData::_zombiesKilled() { return engine::prefs::GetInt(kZombiesKilledKey); }
void ReduvazAvozaData::SetZombiesKilled(int value) { engine::prefs::SetInt(kZombiesKilledKey, value); }

int ReduvazAvozaData::_totalZombiesKilled() { return engine::prefs::GetInt(kTotalZombiesKilledKey); }
void ReduvazAvozaData::SetTotalZombiesKilled(int value) { engine::prefs::SetInt(kTotalZombiesKilledKey, value); }

int ReduvazAvozaData::_bestDaysSurvived() { return engine::prefs::GetInt(kBestDaysKey); }
void ReduvazAvozaData::SetBestDaysSurvived(int value) {
  engine::prefs::SetInt(kBestDaysKey, std::max(value, _bestDaysSurvived()));
}

ReduvazAvozaData::Units ReduvazAvozaData::_units() {
  const Units saved = stored::GetRecord<Units>(kUnitsKey).value_or(Units());
  Units army;
  for (std::size_t i = 0; i < saved.units.size(); ++i) {
    // A stored value that names no unit kind is dropped together with its health loss, and a
    // missing loss counts as 0. Units {a, unknown, b} with losses {5, 7} become {a, b} with {5,
    // 0}, so both lists come out equally long.
    if (engine::EnumName(saved.units[i]).empty()) continue;
    army.units.push_back(saved.units[i]);
    army.healthLoss.push_back(i < saved.healthLoss.size() ? saved.healthLoss[i] : 0);
  }
  return army;
}

void ReduvazAvozaData::SetUnits(std::vector<UnitType> units, std::vector<float> healthLoss) {
  // Stores the lists as given; _units evens out their lengths on reading.
  stored::SetRecord(kUnitsKey, Units{std::move(units), std::move(healthLoss)});
}

std::vector<UnitType> ReduvazAvozaData::_unitsSeen() {
  if (auto seen = stored::GetRecord<UnitsSeen>(kUnitsSeenKey)) return seen->units;
  // Creates the record on the first read, so later reads find an empty list.
  SetUnitsSeen({});
  return {};
}

void ReduvazAvozaData::SetUnitsSeen(std::vector<UnitType> units) {
  stored::SetRecord(kUnitsSeenKey, UnitsSeen{std::move(units)});
}

void ReduvazAvozaData::SeenUnit(UnitType type) {
  std::vector<UnitType> seen = _unitsSeen();
  // Keeps each kind once, in the order in which they were met.
  if (std::ranges::count(seen, type) > 0) return;
  seen.push_back(type);
  engine::LogInfo("Seen unit: {}", engine::EnumName(type));
  SetUnitsSeen(std::move(seen));
}

std::string ReduvazAvozaData::DiscoveredKey(UnitType type) {
  // The enumerator's name is part of the stored key: renaming a kind loses its mark.
  return "ReduvazAvozaDiscovered_" + std::string(engine::EnumName(type));
}

void ReduvazAvozaData::ProgressToNextDay() { SetCurrentDay(engine::SaturatedSum(_currentDay(), 1)); }

void ReduvazAvozaData::SwitchToReduvazAvozaMode() {
  // The slot is chosen first because Load takes its key from the slot index.
  CampaignData::SetSaveSlot(CampaignData::REDUVAZ_AVOZA_SAVE_SLOT);
  CampaignData::Load();
}

void ReduvazAvozaData::StartNewReduvazAvozaCampaign() {
  SwitchToReduvazAvozaMode();
  // Read before the keys go, since the deletion below loses the count. With 4 nights won, this
  // gives 5.
  daysSurvivedInLastRun = _currentDay() + 1;
  for (const std::string_view key : {kUnitsKey, kCurrentDayKey, kGoldKey, kZombiesKilledKey, kUnitsSeenKey})
    engine::prefs::DeleteKey(key);
  for (const UnitType kind : kAlertKinds) stored::SetFlag(DiscoveredKey(kind), false);
  // Deletes the slot's record and sets the level to 1; Save then writes a new record with that
  // level and the other fields as they stand in memory. isLoaded stays false, so the next GetData
  // reads it back.
  CampaignData::ResetSlot(CampaignData::REDUVAZ_AVOZA_SAVE_SLOT);
  CampaignData::Save();
}

void ReduvazAvozaData::Finish() {
  // With 4 nights won this reports night 5, both in the event's name and as its parameter.
  const int nights = _currentDay() + 1;
  sdk::FIRhelper::logEvent("finish_endless_level_" + std::to_string(nights), {{"nights", nights}});
}

void ReduvazAvozaData::Units::Describe(engine::Fields& fields) { fields("units", units)("healthLoss", healthLoss); }

void ReduvazAvozaData::UnitsSeen::Describe(engine::Fields& fields) { fields("units", units); }

}  // namespace quillmar
