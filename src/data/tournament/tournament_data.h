#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tournament/personality_record.h"

namespace quillmar {

/// The offline knock-out tournament: its bracket, the player's round, the crowns and the wait between tournaments.
/// An instance is the authored table of levels, with the personas.
class TournamentData {
 public:
  enum class STATE { WAITING, READY_TO_START, IN_PROGRESS, WIN_LOSS };
  enum class AvatarType { NONE, MINER, VIDEVIZEVE, RARERODE, DUZUDIVA, ZADAZODO, GIANT };

  struct LevelData {
    /// The title and the description are terms.
    std::string levelTitle;
    /// The template's path below "Levels/".
    std::string levelName;
    int upgradePoints = 0;
    std::string levelDescription;

    void Describe(engine::Fields& fields);
  };

  /// Level k holds 2^k places. Places 2j and 2j + 1 meet, and the winner is place j of level k - 1. The player is
  /// written in as the winner of every match.
  using Bracket = std::vector<std::vector<PersonalityRecord::Type>>;

  static constexpr int NUM_ROUNDS = 5;
  static constexpr int SECONDS_TO_WAIT = 3 * 60 * 60;

  static inline int crownsNormal = 0;
  static inline int crownsHard = 0;
  static inline int crownsInsane = 0;
  static constexpr std::string_view kFirstAvatar = "Miner";
  static inline std::string avatar{kFirstAvatar};
  /// The player's round: 4 is the first, 1 the final, 0 the crown.
  static inline int tier = NUM_ROUNDS;
  static inline bool isLoaded = false;
  static inline bool hasStarted = false;
  /// Seconds since 1970.
  static inline std::int64_t lastTournamentFinishTime = 0;
  static inline bool shouldShowWinLoss = false;
  static inline int difficulty = 0;
  static inline Bracket tournamentTree;
  /// A level name for each round, by tier.
  static inline std::vector<std::string> roundLevels;
  /// Filled by Load.
  static TournamentData data;

  std::vector<LevelData> levels;
  std::map<PersonalityRecord::Type, Persona> personalities;

  /// Draws a new bracket when none is stored.
  static void Load();
  static void Save();

  static void GenerateTournament();
  static void Reset() { GenerateTournament(); }
  static void StartTournament(int d);
  /// Goes on after a loss.
  static void ContinueTournament();
  /// Ends a started tournament, with a crown if it was won, and begins the wait.
  static void FinishTournament();
  static bool HasWonTournament() { return tier <= 0; }
  static void ProgressToNextRound();
  static STATE GetTournamentState();

  static std::int64_t UnixTimeNow();
  static int SecondsToWait();
  static void SkipWaiting();
  /// One gem a minute.
  static int GemCostToSkip();

  /// Whom the player meets in round `tier + offset`; empty outside the rounds.
  static Persona GetOpponent(int offset = 0);
  /// Translated.
  static std::string GetTournamentRound();
  static int TotalCrowns() { return crownsNormal + crownsHard + crownsInsane; }
  static AvatarType GetAvatarType();

  /// FILLER for an unknown name.
  static PersonalityRecord::Type personalityTypeFromString(std::string_view s);
  /// Takes the first persona of that tier out of the list; empty when there is none.
  static Persona GetAndRemovePersonalityOfTier(PersonalityRecord::Tier wanted, std::vector<Persona>& personas);

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
