/*
 * Keeps the active save slot in static fields and moves it to and from the preferences as one
 * record. The slot index picks the record's key, so it has to be set before Load or Save; Capture
 * and Restore convert between the fields and the record. Winning a battle goes through NextLevel,
 * which advances the progress, draws a replay level once the campaign is over, and saves. The
 * difficulty sets come from an authored table that Load reads along with the first slot. Summaries
 * read the stored records directly and leave the active fields as they are.
 */
#include "data/campaign/campaign_data.h"

#include "data/data_manager.h"
#include "data/profile/profile_manager.h"
#include "data/storage/stored.h"
#include "platform/core/random.h"
#include "platform/scene/scene.h"
#include "platform/text/terms.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "CampaignData";
const bool kChecked = engine::RegisterTable<CampaignData>(kTablePath);

constexpr int kSecondTutorialLevel = 2;
constexpr int kFirstReplayLevel = 7;
constexpr int kAbsent = -1;
/// Normal, Hard and Insane.
constexpr int kHardest = 2;

/// A slot as it is stored. The defaults are what a summary says of an empty one.
struct Slot {
  int level = kAbsent;
  int difficulty = kAbsent;
  float time = 0;
  bool hasShownAttackTip = false;
  bool hasShownDefendTip = false;
  bool isCampaignFinished = false;
  int finishedCampaignLevelSelected = 0;
  bool isTrackingTotalPlayTime = false;
  float totalTime = 0;

  void Describe(engine::Fields& fields) {
    stored::DescribeTruncated(fields, "level", level);
    stored::DescribeTruncated(fields, "difficulty", difficulty);
    fields("time", time)("hasShownAttackTip", hasShownAttackTip)("hasShownDefendTip", hasShownDefendTip);
    fields("isCampaignFinished", isCampaignFinished);
    stored::DescribeTruncated(fields, "finishedCampaignLevelSelected", finishedCampaignLevelSelected);
    fields("isTrackingTotalPlayTime", isTrackingTotalPlayTime)("totalTime", totalTime);
  }

  /// As the game writes a slot: a level from the first on, past the last in a finished campaign, one of the
  /// difficulties (none in a slot of an earlier build, which keeps the one in memory), and times of 0 or more.
  bool InRange() const {
    const bool knownDifficulty = difficulty == kAbsent || (difficulty >= 0 && difficulty <= kHardest);
    return level >= 1 && knownDifficulty && time >= 0 && totalTime >= 0 && finishedCampaignLevelSelected >= 0;
  }
};

using Active = CampaignData;

// Fills Slot by position, so the order here has to follow the order of its fields. Swapping two of
// the same type would still compile and save them under each other's names.
Slot Capture() {
  return {Active::level,
          Active::difficulty,
          Active::time,
          Active::hasShownAttackTip,
          Active::hasShownDefendTip,
          Active::isCampaignFinished,
          Active::finishedCampaignLevelSelected,
          Active::isTrackingTotalPlayTime,
          Active::totalTime};
}

// The counterpart of Capture: a field added to Slot needs a place in both, and in Describe, to
// survive a save and a load.
void Restore(const Slot& slot) {
  Active::level = slot.level;
  Active::difficulty = slot.difficulty;
  Active::time = slot.time;
  Active::hasShownAttackTip = slot.hasShownAttackTip;
  Active::hasShownDefendTip = slot.hasShownDefendTip;
  Active::isCampaignFinished = slot.isCampaignFinished;
  Active::finishedCampaignLevelSelected = slot.finishedCampaignLevelSelected;
  Active::isTrackingTotalPlayTime = slot.isTrackingTotalPlayTime;
  Active::totalTime = slot.totalTime;
}

std::string SlotKey(int slot) { return "campaign" + std::to_string(slot); }

Slot Summary(int slot) { return stored::GetRecord<Slot>(SlotKey(slot)).value_or(Slot()); }

/// The first draw leaves out the last level, which was just played; later ones leave out the previous draw.
int DrawReplayLevel(int previous) {
  // The upper bound is exclusive: this draws 7 to 11, the loop below 7 to 12. With six levels to
  // choose from, the loop can find another than the previous one.
  if (previous <= 0) return engine::Random::Range(kFirstReplayLevel, CampaignData::kLevelCount);
  int drawn = previous;
  while (drawn == previous) drawn = engine::Random::Range(kFirstReplayLevel, CampaignData::kLevelCount + 1);
  return drawn;
}

const bool kSlotsDeclared = [] {
  for (const int slot :
       {CampaignData::CAMPAIGN_SAVE_SLOT, CampaignData::TOURNAMENT_SAVE_SLOT, CampaignData::REDUVAZ_AVOZA_SAVE_SLOT})
    stored::DeclareRecord<Slot>(SlotKey(slot));
  return true;
}();
/// A run of the game starts with no slot loaded.
const bool kCleared = engine::Scene::WhenCleared([] {
  CampaignData::level = CampaignData::selectedLevel = 1;
  CampaignData::finishedCampaignLevelSelected = CampaignData::kLevelCount + 1;
  CampaignData::isTrackingTotalPlayTime = CampaignData::isCampaignFinished = false;
  CampaignData::hasShownAttackTip = CampaignData::hasShownDefendTip = CampaignData::isLoaded = false;
  CampaignData::totalTime = CampaignData::time = 0;
  CampaignData::difficulty = 0;
  CampaignData::saveSlotIndex = CampaignData::CAMPAIGN_SAVE_SLOT;
});
}  // namespace

CampaignData CampaignData::data;

const CampaignData& CampaignData::GetData() {
  if (!isLoaded) Load();
  return data;
}

void CampaignData::Load() {
  // Loading another slot keeps the table; it is read anew only after isLoaded was cleared.
  if (!isLoaded) data = engine::LoadTable<CampaignData>(kTablePath);
  // Only these fields start afresh. The difficulty and the others go into Capture as they stand,
  // so a difficulty set before Load ends up in a slot that Save creates below.
  level = 1;
  time = 0;
  isCampaignFinished = hasShownAttackTip = hasShownDefendTip = false;
  if (const auto slot = stored::GetRecord(GetSaveSlotFromIndex(), Capture())) {
    Restore(*slot);
  } else {
    Save();
  }
  isLoaded = true;
}

void CampaignData::Save() { stored::SetRecord(GetSaveSlotFromIndex(), Capture()); }

std::string CampaignData::GetSaveSlotFromIndex() { return SlotKey(saveSlotIndex); }

// A difficulty other than 0 and 1 gets the insane set. The table is not loaded from here: before
// the first Load the sets hold their defaults.
const CampaignData::DifficultyModifiers& CampaignData::GetDifficultyModifier() {
  const bool tournament = IsInTournamentMode();
  if (difficulty == 0) return tournament ? data.normalTournamentModifiers : data.normalModifiers;
  if (difficulty == 1) return tournament ? data.hardTournamentModifiers : data.hardModifiers;
  return tournament ? data.insaneTournamentModifiers : data.insaneModifiers;
}

bool CampaignData::NextLevel() {
  // Only beating the furthest level moves progress on. Winning level 12 makes both numbers 13,
  // which ends the campaign; winning level 3 again later changes neither.
  if (level == selectedLevel) {
    if (level == kSecondTutorialLevel) ProfileManager::SetCompletedSecondTutorial(true);
    selectedLevel = ++level;
    sdk::GameRes::SetLevel(sdk::Level_type::Normal, level);
  }
  const bool goesOn = level <= kLevelCount;
  if (!goesOn) {
    // Runs at each won battle from then on; the stored draw is the one that the next must differ
    // from.
    DataManager::SetLevelCampaignRand(DrawReplayLevel(DataManager::levelCampaignRand()));
    isCampaignFinished = true;
  }
  Save();
  return goesOn;
}

bool CampaignData::PreviousLevel() {
  --level;
  return true;
}

void CampaignData::Reset() {
  // Clears the loaded mark too, so Load finds no record, starts at level 1 and writes a new one.
  ResetSlot(saveSlotIndex);
  Load();
}

void CampaignData::ResetSlot(int slot) {
  engine::prefs::DeleteKey(SlotKey(slot));
  // Done whichever slot is meant: the next GetData then reads the active slot again.
  isLoaded = false;
  level = 1;
}

void CampaignData::DeleteSaveSlot(int saveSlot) {
  // An empty slot is left alone, which also keeps the loaded progress from being dropped.
  if (engine::prefs::HasKey(SlotKey(saveSlot))) ResetSlot(saveSlot);
}

bool CampaignData::GetSaveSlotIsFinished(int saveSlot) { return Summary(saveSlot).isCampaignFinished; }
float CampaignData::GetSaveSlotTime(int saveSlot) { return Summary(saveSlot).time; }
int CampaignData::GetSaveSlotProgress(int saveSlot) { return Summary(saveSlot).level; }
int CampaignData::GetSaveSlotDifficulty(int saveSlot) { return Summary(saveSlot).difficulty; }

std::string CampaignData::StoryKey(int number) {
  // Level 5 gives "5_objective", level 13 "end_objective".
  return IsReplay(number) ? "end_objective" : std::to_string(number) + "_objective";
}

std::string CampaignData::DifficultyToString(int value) {
  constexpr std::array kTerms{"Normal", "Hard", "Insane"};
  return value >= 0 && value < std::ssize(kTerms) ? engine::terms::Translate(kTerms[value]) : std::string();
}

void CampaignData::DifficultyModifiers::Describe(engine::Fields& fields) {
  fields("health", health)("damage", damage)("unitCost", unitCost)("extraMiners", extraMiners);
}

void CampaignData::Describe(engine::Fields& fields) {
  fields("normalModifiers", normalModifiers)("normalTournamentModifiers", normalTournamentModifiers);
  fields("hardModifiers", hardModifiers)("hardTournamentModifiers", hardTournamentModifiers);
  fields("insaneModifiers", insaneModifiers)("insaneTournamentModifiers", insaneTournamentModifiers);
}

}  // namespace quillmar
