/*
 * Works out the window of the weekly season from one stored Monday and decides when a new season
 * may begin. At start Initialize derives the window and calls CheckResetSeason, which asks the
 * time service once the window has passed. OnServerTime then either locks the player out or lets
 * RestSeason store the current Monday. The static times are copies of storage, so ReloadTimes has
 * to follow a write for the two to agree.
 */
#include "data/tournament/tournament_manager.h"

#include "data/profile/profile_manager.h"
#include "data/server/game_server.h"
#include "data/storage/stored.h"
#include "data/tournament/tournament_tables.h"
#include "platform/scene/scene.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<TournamentManager>();

using engine::wall_clock::UtcNow;

constexpr int kDaysPerWeek = 7;
/// A device whose clock lags the time service by this much is locked out.
constexpr engine::TimeSpan kSuspectLag{engine::TimeSpan::kHour};

constexpr std::string_view kLockedByAnticheatKey = "tournament_is_locked_by_anticheat";
constexpr std::string_view kStoredInitializeTimeKey = "tournament_initialize_time";
constexpr std::string_view kStoredLastSeasonEndTimeKey = "tournament_last_season_end_time";

const bool kFormsDeclared = engine::prefs::Declare(std::string(kLockedByAnticheatKey), engine::prefs::Flag());
/// Both are the Monday that began a week of play, which may lie before the first start.
constexpr engine::TimeSpan kWeekBack = engine::TimeSpan::FromMilliseconds(kDaysPerWeek * engine::TimeSpan::kDay);
const bool kDeclared = stored::DeclareTime(std::string(kStoredInitializeTimeKey), kWeekBack) &&
                       stored::DeclareTime(std::string(kStoredLastSeasonEndTimeKey), kWeekBack);
// The two copies are static and would otherwise carry their values past the scene that the manager
// belonged to.
const bool kCleared = engine::Scene::WhenCleared(
    [] { TournamentManager::InitializeTime = TournamentManager::LastSeasonEndTime = engine::DateTime(); });
}  // namespace

// Loads the ranking table now, so that the first call of GetTier does not have to.
void TournamentManager::OnWake() {
  Singleton::OnWake();
  TournamentRankingData::Initiate();
}

void TournamentManager::Initialize() {
  ReloadTimes();
  // With Monday the 6th stored, the window runs from Tuesday the 7th at midnight to Monday the
  // 13th at midnight, which leaves the Monday between two seasons free.
  startSeasonTime = LastSeasonEndTime.AddDays(1);
  endSeasonTime = LastSeasonEndTime.AddDays(kDaysPerWeek);
  CheckResetSeason();
}

void TournamentManager::CheckResetSeason() {
  if (UtcNow() >= endSeasonTime) {
    Myapi::SyncTime::Instance().GetTime(engine::Owned(this, OnServerTime));
  } else if (UtcNow() < StoredLastSeasonEndTime()) {
    // A reset stores a Monday that is not later than the clock of that moment, so a clock now
    // before it has gone backwards.
    SetLockedByAnticheat(true);
  }
}

void TournamentManager::OnServerTime(const SyncTimeAPIResponse* reply) {
  const auto serverTime = reply ? engine::DateTime::Parse(reply->dateTime) : std::nullopt;
  // Only a device behind the service is suspect; one that runs ahead passes. A missing or
  // unreadable reply gives nothing to compare and leads to the reset.
  if (serverTime && *serverTime - UtcNow() >= kSuspectLag) {
    SetLockedByAnticheat(true);
  } else {
    RestSeason();
  }
}

void TournamentManager::RestSeason() {
  // Takes the device's clock, not the service's time. The window fields are not moved here; they
  // keep what Initialize gave them.
  const engine::DateTime monday = GetMonday(UtcNow());
  SetStoredLastSeasonEndTime(monday);
  // Written on the first reset only, so later seasons keep the first Monday of play.
  if (IsNotSetup()) SetStoredInitializeTime(monday);
  SetLockedByAnticheat(false);
  ReloadTimes();
}

void TournamentManager::ReloadTimes() {
  InitializeTime = StoredInitializeTime();
  LastSeasonEndTime = StoredLastSeasonEndTime();
}

engine::DateTime TournamentManager::GetMonday(engine::DateTime currentTime) {
  // Counts the days since Monday, with Sunday as 0: Monday gives (1 + 6) % 7 = 0, Wednesday 2 and
  // Sunday 6, so Sunday still belongs to the week that began six days before.
  const int daysSince = (static_cast<int>(currentTime.Weekday()) + kDaysPerWeek - 1) % kDaysPerWeek;
  return currentTime.AddDays(-daysSince).Date();
}

bool TournamentManager::IsNotSetup() { return StoredInitializeTime() == engine::DateTime(); }

bool TournamentManager::IsTournamentOngoing() const {
  const engine::DateTime now = UtcNow();
  return !IsLockedByAnticheat() && CanUserJoinTournament() && now >= startSeasonTime && now <= endSeasonTime;
}

bool TournamentManager::CanUserJoinTournament() { return ProfileManager::GetCampaignLevel() >= REQUIRE_CAMPAIGN_LEVEL; }

bool TournamentManager::IsLockedByAnticheat() { return stored::GetFlag(kLockedByAnticheatKey); }
void TournamentManager::SetLockedByAnticheat(bool value) { stored::SetFlag(kLockedByAnticheatKey, value); }

engine::DateTime TournamentManager::StoredInitializeTime() { return stored::GetTime(kStoredInitializeTimeKey); }
void TournamentManager::SetStoredInitializeTime(engine::DateTime value) {
  stored::SetTime(kStoredInitializeTimeKey, value);
}

engine::DateTime TournamentManager::StoredLastSeasonEndTime() { return stored::GetTime(kStoredLastSeasonEndTimeKey); }
void TournamentManager::SetStoredLastSeasonEndTime(engine::DateTime value) {
  stored::SetTime(kStoredLastSeasonEndTimeKey, value);
}

}  // namespace quillmar
