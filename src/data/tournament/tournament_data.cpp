/*
 * Runs the offline tournament on static state and keeps that state as one JSON record. Load fills
 * the authored tables, then restores the record, or draws a new bracket when there is no record or
 * no whole bracket in it. A tournament goes from StartTournament through ProgressToNextRound to
 * FinishTournament, which begins the wait, and each of these steps saves before it returns.
 * Opponents are looked up by the player's place in the round that `tier` names, so tier and
 * bracket have to change together.
 */
#include "data/tournament/tournament_data.h"

#include <algorithm>

#include "data/storage/stored.h"
#include "foundation/sdk.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/text/terms.h"
#include "platform/text/wall_clock.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "TournamentData";
const bool kChecked = engine::RegisterTable<TournamentData>(kTablePath);

constexpr std::string_view kRecordKey = "tournament";
constexpr int kSecondsPerGem = 60;

using Active = TournamentData;
using engine::Json;

/// The record as it is stored, beginning with the values in memory. The two lists stay JSON until they are checked.
struct Record {
  // The initialisers copy the live statics, so a new Record is a snapshot. Save only has to fill
  // in the lists, and in Load a field missing from the text keeps the value now in memory.
  int tier = Active::tier;
  int crownsNormal = Active::crownsNormal, crownsHard = Active::crownsHard, crownsInsane = Active::crownsInsane;
  std::string avatar = Active::avatar;
  int difficulty = Active::difficulty;
  bool shouldShowWinLoss = Active::shouldShowWinLoss, hasStarted = Active::hasStarted;
  std::string lastTournamentFinishTime = std::to_string(Active::lastTournamentFinishTime);
  // A list of the wrong shape is refused only by RestoreBracket, so it costs the bracket but not
  // the crowns.
  Json tournamentLadder, roundLevels;

  // These names are the keys of the stored JSON; after a rename, the value under the old key would
  // no longer be read.
  void Describe(engine::Fields& fields) {
    fields("tier", tier)("crownsNormal", crownsNormal)("crownsHard", crownsHard)("crownsInsane", crownsInsane);
    fields("avatar", avatar)("difficulty", difficulty)("shouldShowWinLoss", shouldShowWinLoss);
    fields("hasStarted", hasStarted)("lastTournamentFinishTime", lastTournamentFinishTime);
    fields("tournamentLadder", tournamentLadder)("roundLevels", roundLevels);
  }

  /// As the game writes it: a tier from the first round's down to -1 once the last is won, crowns of 0 or more and one
  /// of the three difficulties.
  bool InRange() const {
    // NUM_ROUNDS itself is the tier before any bracket is drawn; GenerateTournament sets 4.
    constexpr int kHardest = 2;
    return tier >= -1 && tier <= Active::NUM_ROUNDS && crownsNormal >= 0 && crownsHard >= 0 && crownsInsane >= 0 &&
           difficulty >= 0 && difficulty <= kHardest;
  }
};

// Does not depend on the bracket. When that is refused, the new draw replaces the tier but leaves
// crowns, avatar and difficulty as restored here.
void RestoreStanding(const Record& record) {
  Active::tier = record.tier;
  Active::crownsNormal = record.crownsNormal;
  Active::crownsHard = record.crownsHard;
  Active::crownsInsane = record.crownsInsane;
  Active::avatar = record.avatar;
  Active::difficulty = record.difficulty;
  Active::shouldShowWinLoss = record.shouldShowWinLoss;
  Active::hasStarted = record.hasStarted;
  // A reading beyond the calendar would overflow the wait.
  const std::int64_t finished = engine::ParseLong(record.lastTournamentFinishTime).value_or(0);
  Active::lastTournamentFinishTime =
      engine::DateTime::FromUnixSeconds(finished).UnixMilliseconds() / engine::TimeSpan::kSecond;
}

// Dump would leave the quotes on a text. An item of another kind becomes its JSON text instead of
// an error.
std::string TextOf(const Json& json) { return json.IsText() ? json.AsText() : json.Dump(); }

/// False when the record holds no whole bracket.
bool RestoreBracket(const Record& record) {
  // Returns before any static is touched; a later false leaves the lists half filled, and the
  // caller has to draw anew.
  if (!record.roundLevels.IsArray() || !record.tournamentLadder.IsArray()) return false;
  engine::LogInfo("LOAD ROUND levels: {}", record.roundLevels.Dump());
  Active::roundLevels.clear();
  for (const Json& name : record.roundLevels.items()) Active::roundLevels.push_back(TextOf(name));

  Active::tournamentTree.clear();
  for (const Json& round : record.tournamentLadder.items()) {
    // The tree's size is the number of the round being read, so it must be taken before
    // emplace_back: the first round needs 1 << 0 = 1 place, the fifth 1 << 4 = 16.
    if (!round.IsArray() || round.items().size() != std::size_t{1} << Active::tournamentTree.size()) return false;
    auto& places = Active::tournamentTree.emplace_back();
    for (const Json& name : round.items()) places.push_back(Active::personalityTypeFromString(TextOf(name)));
  }
  return Active::tournamentTree.size() == Active::NUM_ROUNDS;
}

// The difficulty is the index into both arrays, which must keep the same order. One outside 0 to 2
// logs the win but earns no crown.
void AwardCrown() {
  constexpr std::array kEvents{"win_normal_crown", "win_hard_crown", "win_insane_crown"};
  const std::array crowns{&Active::crownsNormal, &Active::crownsHard, &Active::crownsInsane};
  sdk::FIRhelper::logEvent("win_tournament");
  if (Active::difficulty < 0 || Active::difficulty >= std::ssize(crowns)) return;
  ++*crowns[Active::difficulty];
  sdk::FIRhelper::logEvent(kEvents[Active::difficulty]);
}

// Declaring the type brings InRange into play: a stored difficulty of 3 makes the whole text count
// as damage.
const bool kDeclared = stored::DeclareRecord<Record>(std::string(kRecordKey));
/// A run of the game starts with no tournament loaded.
const bool kCleared = engine::Scene::WhenCleared([] {
  // These repeat the initial values in the header, so that a later run begins like the first; a
  // new static needs its line here too.
  TournamentData::crownsNormal = TournamentData::crownsHard = TournamentData::crownsInsane = 0;
  TournamentData::avatar = TournamentData::kFirstAvatar;
  TournamentData::tier = TournamentData::NUM_ROUNDS;
  // With isLoaded false, the next Load reads the authored tables again.
  TournamentData::isLoaded = TournamentData::hasStarted = TournamentData::shouldShowWinLoss = false;
  TournamentData::lastTournamentFinishTime = 0;
  TournamentData::difficulty = 0;
  TournamentData::tournamentTree.clear();
  TournamentData::roundLevels.clear();
});
}  // namespace

TournamentData TournamentData::data;

// isLoaded guards only the authored tables. The record is read at every call, so a second Load
// puts the stored values over those in memory.
void TournamentData::Load() {
  if (!isLoaded) {
    // Replaces the whole instance, personalities included, so the personas have to be added after
    // it.
    data = engine::LoadTable<TournamentData>(kTablePath);
    for (const engine::Prefab prefab : engine::Prefab::LoadAll("Personalities")) {
      const Persona persona{prefab};
      data.personalities[persona->type] = persona;
    }
  }
  engine::LogInfo("Load: {}", engine::prefs::GetString(kRecordKey));
  const std::optional<Record> record = stored::GetRecord<Record>(kRecordKey);
  if (record) RestoreStanding(*record);
  // The standing must be restored first: GenerateTournament saves, and would otherwise store the
  // old values in memory over the player's crowns.
  if (!record || !RestoreBracket(*record)) GenerateTournament();
  isLoaded = true;
}

void TournamentData::Save() {
  Record record;
  record.roundLevels = engine::ToJson(roundLevels);
  record.tournamentLadder = Json::Array();
  for (const auto& round : tournamentTree) {
    Json places = Json::Array();
    for (const PersonalityRecord::Type type : round) places.Append(engine::EnumName(type));
    record.tournamentLadder.Append(std::move(places));
  }
  stored::SetRecord(kRecordKey, record);
  engine::LogInfo("{}", engine::prefs::GetString(kRecordKey));
}

// Both statics are set before the draw because GenerateTournament saves them. `d` has to be 0 to
// 2, or the record will not read back.
void TournamentData::StartTournament(int d) {
  hasStarted = true;
  difficulty = d;
  GenerateTournament();
}

// Tier and bracket stay, so the player meets the same opponent again.
void TournamentData::ContinueTournament() {
  hasStarted = true;
  shouldShowWinLoss = false;
  Save();
}

void TournamentData::FinishTournament() {
  engine::LogInfo("Finish Tournament");
  // Since hasStarted is cleared below, a second call neither awards another crown nor restarts the
  // wait.
  if (hasStarted) {
    if (HasWonTournament()) AwardCrown();
    lastTournamentFinishTime = UnixTimeNow();
    shouldShowWinLoss = true;
  }
  hasStarted = false;
  Save();
}

void TournamentData::ProgressToNextRound() {
  engine::LogInfo("Progress to next round: {}", tier);
  // From 4 to 3, and from 1 to 0, which counts as won. Both 0 and -1 give -1, the lowest tier that
  // InRange accepts.
  tier = std::max(tier, 0) - 1;
  Save();
}

TournamentData::STATE TournamentData::GetTournamentState() {
  // Comes first, so a result still to be shown hides the wait that FinishTournament has begun.
  if (shouldShowWinLoss) return STATE::WIN_LOSS;
  if (hasStarted) return STATE::IN_PROGRESS;
  return SecondsToWait() == 0 ? STATE::READY_TO_START : STATE::WAITING;
}

std::int64_t TournamentData::UnixTimeNow() {
  return engine::wall_clock::UnixMilliseconds() / engine::TimeSpan::kSecond;
}

int TournamentData::SecondsToWait() {
  const std::int64_t left = lastTournamentFinishTime + SECONDS_TO_WAIT - UnixTimeNow();
  // An hour after the finish 10800 - 3600 = 7200 seconds are left. The upper bound matters when
  // the clock is set back: the wait never exceeds three hours.
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, SECONDS_TO_WAIT));
}

void TournamentData::SkipWaiting() {
  lastTournamentFinishTime = UnixTimeNow() - SECONDS_TO_WAIT;
  Save();
}

// Only whole minutes count: 10800 seconds cost 180 gems, 119 cost 1.
int TournamentData::GemCostToSkip() { return SecondsToWait() / kSecondsPerGem; }

Persona TournamentData::GetOpponent(int offset) {
  const std::int64_t round = std::int64_t{tier} + offset;
  // Round 0 holds the winner alone, so nobody is met there.
  if (round <= 0 || round >= std::ssize(tournamentTree)) return {};
  const auto& places = tournamentTree[round];
  const auto own =
      static_cast<std::size_t>(std::ranges::find(places, PersonalityRecord::Type::PLAYER) - places.begin());
  // Neighbours meet: from place 4 the other is 5, from place 5 it is 4.
  const std::size_t other = own % 2 == 0 ? own + 1 : own - 1;
  // When the player is not in the round, `own` equals the size, and this turns it away before the
  // lookup.
  if (std::max(own, other) >= places.size()) return {};
  const auto found = data.personalities.find(places[other]);
  return found == data.personalities.end() ? Persona() : found->second;
}

std::string TournamentData::GetTournamentRound() {
  // Indexed by tier, from 0 to 4; a tier of 5 or -1 gives an empty text.
  constexpr std::array kTerms{"Finished", "Finals", "Semi Finals", "Quater Finals", "First Round"};
  return tier >= 0 && tier < std::ssize(kTerms) ? engine::terms::Translate(kTerms[tier]) : std::string();
}

TournamentData::AvatarType TournamentData::GetAvatarType() {
  // Every unit asks this at every blow, so the names are spelled out rather than derived.
  constexpr std::array<std::string_view, 7> kNames{"",         "Miner",    "Videvizeve", "Rarerode",
                                                   "Duzudiva", "Zadazodo", "Giant"};
  // The position found is cast to the enum, so kNames must follow the order of AvatarType:
  // "Rarerode" at 3 is RARERODE.
  const auto found = std::ranges::find(kNames, avatar);
  return found == kNames.end() ? AvatarType::NONE : static_cast<AvatarType>(found - kNames.begin());
}

PersonalityRecord::Type TournamentData::personalityTypeFromString(std::string_view s) {
  return engine::ParseEnum<PersonalityRecord::Type>(s).value_or(PersonalityRecord::Type::FILLER);
}

void TournamentData::LevelData::Describe(engine::Fields& fields) {
  fields("levelTitle", levelTitle)("levelName", levelName)("upgradePoints", upgradePoints);
  fields("levelDescription", levelDescription);
}

// The personalities are left out because Load fills them from the prefabs.
void TournamentData::Describe(engine::Fields& fields) { fields("levels", levels); }

}  // namespace quillmar
