#pragma once

#include "foundation/scene/singleton.h"
#include "platform/text/date_time.h"

namespace quillmar {

struct SyncTimeAPIResponse;

/// The calendar of the weekly online season, which runs from Tuesday to the next Monday, UTC. It has nothing to do with
/// the offline bracket.
class TournamentManager : public sdk::Singleton<TournamentManager> {
 public:
  static constexpr int REQUIRE_CAMPAIGN_LEVEL = 12;

  /// Copies of the stored times.
  static inline engine::DateTime InitializeTime;
  static inline engine::DateTime LastSeasonEndTime;

  /// The season's window, as it stood when the game started.
  engine::DateTime startSeasonTime;
  engine::DateTime endSeasonTime;

  void Initialize();
  /// Opens a new season when this one is over, and locks the player out when the device's clock was set back.
  void CheckResetSeason();
  static void RestSeason();
  /// The midnight that began that week.
  static engine::DateTime GetMonday(engine::DateTime currentTime);

  static bool IsNotSetup();
  bool IsTournamentOngoing() const;
  static bool CanUserJoinTournament();

  static bool IsLockedByAnticheat();
  static void SetLockedByAnticheat(bool value);
  static engine::DateTime StoredInitializeTime();
  static void SetStoredInitializeTime(engine::DateTime value);
  static engine::DateTime StoredLastSeasonEndTime();
  static void SetStoredLastSeasonEndTime(engine::DateTime value);

  void OnWake() override;
  void OnStart() override { Initialize(); }

 private:
  static void ReloadTimes();
  static void OnServerTime(const SyncTimeAPIResponse* reply);
};

}  // namespace quillmar
