#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {
class Fields;
}

namespace quillmar {

/// The progress of the active save slot, which also tells the battle what mode is running. An instance is the authored
/// table of difficulty sets.
class CampaignData {
 public:
  /// How a difficulty changes the computer's side.
  struct DifficultyModifiers {
    /// Divides the damage its units take.
    float health = 1;
    float damage = 1;
    float unitCost = 1;
    int extraMiners = 0;

    void Describe(engine::Fields& fields);
  };

  static constexpr int CAMPAIGN_SAVE_SLOT = 0;
  static constexpr int TOURNAMENT_SAVE_SLOT = 10;
  static constexpr int REDUVAZ_AVOZA_SAVE_SLOT = 11;
  static constexpr int MAX_UPGRADE_POINTS = 99;
  static constexpr std::string_view U_STATUE_INCOME = "statue_income";
  static constexpr std::string_view U_STATUE_HEALTH = "statue_health";
  static constexpr std::string_view U_VIDEVIZEVE_SWORD = "videvizeve_sword";
  static constexpr std::array<std::string_view, 12> levels{"level1", "level2",  "level3",  "level4",
                                                           "level5", "level6",  "level7",  "level8",
                                                           "level9", "level10", "level11", "level12"};
  static constexpr int kLevelCount = static_cast<int>(levels.size());
  /// The key of the title that a level's card and its intro scroll share, with the level's number for its "{0}".
  static constexpr std::string_view kNumberedTitleKey = "level_x";

  /// The next level to beat. It goes on counting after the last one.
  static inline int level = 1;
  /// The level of the next battle; not saved.
  static inline int selectedLevel = 1;
  static inline int finishedCampaignLevelSelected = kLevelCount + 1;
  static inline bool isTrackingTotalPlayTime = false;
  /// Seconds in all battles, and in won ones, until the campaign was finished.
  static inline float totalTime = 0;
  static inline float time = 0;
  /// 0 Normal, 1 Hard, 2 Insane.
  static inline int difficulty = 0;
  static inline bool isCampaignFinished = false;
  static inline bool hasShownAttackTip = false;
  static inline bool hasShownDefendTip = false;
  static inline bool isLoaded = false;
  static inline int saveSlotIndex = CAMPAIGN_SAVE_SLOT;

  DifficultyModifiers normalModifiers, hardModifiers, insaneModifiers;
  DifficultyModifiers normalTournamentModifiers, hardTournamentModifiers, insaneTournamentModifiers;

  /// Loads the active slot first if none is loaded.
  static const CampaignData& GetData();
  /// A slot that was never written is written at once.
  static void Load();
  static void Save();

  static std::string GetSaveSlotFromIndex();
  static void SetSaveSlot(int saveSlot) { saveSlotIndex = saveSlot; }
  static void SetDifficulty(int value) { difficulty = value; }
  static bool IsInTournamentMode() { return saveSlotIndex == TOURNAMENT_SAVE_SLOT; }
  static bool IsInReduvazAvozaMode() { return saveSlotIndex == REDUVAZ_AVOZA_SAVE_SLOT; }
  static const DifficultyModifiers& GetDifficultyModifier();

  /// Advances and saves after a won battle. False once the campaign is over.
  static bool NextLevel();
  /// Does not save.
  static bool PreviousLevel();

  /// Starts the active slot afresh.
  static void Reset();
  /// Deletes a slot's record without loading anything.
  static void ResetSlot(int slot);
  static void DeleteSaveSlot(int saveSlot);

  // Summaries of any slot, which leave the active record alone.
  static bool GetSaveSlotIsFinished(int saveSlot);
  static float GetSaveSlotTime(int saveSlot);
  /// -1 for an empty slot.
  static int GetSaveSlotProgress(int saveSlot);
  static int GetSaveSlotDifficulty(int saveSlot);

  /// A level past the last one replays an earlier one, drawn afresh for each battle, under a story of its own.
  static bool IsReplay(int number) { return number > kLevelCount; }
  /// The key of what a level's card tells of it; a replay's intro scroll tells the same, since the level that it
  /// replays is not known until the battle is set up.
  static std::string StoryKey(int number);

  /// Translated; empty for an unknown difficulty.
  static std::string DifficultyToString(int value);

  void Describe(engine::Fields& fields);

 private:
  static CampaignData data;
};

}  // namespace quillmar
