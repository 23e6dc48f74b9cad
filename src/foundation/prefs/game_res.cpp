/*
 * Keeps named amounts and level counters as whole numbers in the preferences and reports changes
 * of amounts. The enum overloads turn their type into a name and pass it to the string overloads,
 * so both ways reach the same key. AddRes ends in doAddRes, either directly or through a routine
 * queued on the main thread dispatcher. Level counters have their own key prefix and read as 1
 * until they are stored.
 */
#include "foundation/prefs/game_res.h"

#include <algorithm>
#include <climits>

#include "foundation/prefs/player_prefs_base.h"
#include "foundation/scene/main_thread_dispatcher.h"
#include "foundation/seam.h"
#include "foundation/web/log_event_api.h"
#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

// Stands for a missing key when an amount is read. It is negative, and doAddRes stores nothing
// below 0, so it stays apart from the amounts written there.
constexpr int kNeverStored = -100000234;
constexpr int kFirstLevel = 1;
constexpr int kLoggedItemId = 1;
constexpr std::string_view kCommonLevelName = "cm";
constexpr std::string_view kLegacyLevelKey = "game_res_level";
constexpr std::string_view kLevelPrefix = "game_res_lv_";

/// A level counter starts at the first level and goes on counting past the last, also in a finished campaign and for
/// each night survived; an amount never goes below 0.
const bool kFormsDeclared =
    engine::prefs::DeclarePrefix(std::string(kLevelPrefix), engine::prefs::WholeNumberIn(kFirstLevel, INT_MAX)) &&
    engine::prefs::Declare(std::string(kLegacyLevelKey), engine::prefs::WholeNumberIn(kFirstLevel, INT_MAX)) &&
    engine::prefs::DeclarePrefix("game_res_", engine::prefs::Count());

PlayerPrefsBase& Prefs() { return PlayerPrefsBase::Instance(); }

std::string NameOf(RES_type type) { return engine::ToLower(engine::EnumName(type)); }
std::string NameOf(Level_type type) {
  return type == Level_type::Common ? std::string(kCommonLevelName) : engine::ToLower(engine::EnumName(type));
}

// "gold" is kept under "game_res_gold". The level keys begin with the same prefix, so a resource
// must not be called "level" or have a name that starts with "lv_".
std::string AmountKey(std::string_view name) { return "game_res_" + std::string(name); }
std::string LevelKey(std::string_view name) { return std::string(kLevelPrefix) + std::string(name); }

std::string_view OrCommon(std::string_view name) { return name.empty() ? kCommonLevelName : name; }

// A counter that is not stored yet reads as 1, so its first increase stores 2. At the largest int
// it stays there instead of wrapping round.
void Increase(std::string_view name) {
  Prefs().setInt(LevelKey(name), engine::SaturatedSum(Prefs().getInt(LevelKey(name), kFirstLevel), 1));
}

// Owns its strings, because a delayed change outlives the views passed to AddRes.
struct Change {
  std::string name;
  int value;
  std::string reason;
  bool isLog;
};

void Report(const Change& change, int before, int after) {
  const bool gain = change.value > 0;
  Seam::Get().logAttributionEvent(gain ? AdjustEventName::ResGet : AdjustEventName::ResSpend,
                                  {{change.name, std::to_string(change.value)}, {"des", change.reason}});
  Myapi::LogEventApi::Instance().logResource(GameRes::LevelCommon(), gain ? "source" : "sink", change.name,
                                             kLoggedItemId, change.name, change.value, before, after, change.reason);
}

// Spending 50 from 30 gives -20: that figure goes to the callback and the report, 0 is stored, and
// the result is false. A callback runs before the store is written, so getRes still gives the old
// amount inside it.
bool doAddRes(const Change& change, const GameRes::Changed& cbAddRes) {
  const int before = GameRes::getRes(change.name);
  const int after = engine::SaturatedSum(before, change.value);
  if (cbAddRes) cbAddRes(before, after);
  if (change.isLog) Report(change, before, after);
  Prefs().setInt(AmountKey(change.name), std::max(after, 0));
  return after >= 0;
}

// Takes its arguments by value, since the coroutine must still own them after the wait; references
// could dangle by then.
engine::Routine AddLater(Change change, float delay, GameRes::Changed cbAddRes) {
  co_await engine::Seconds(delay);
  doAddRes(change, cbAddRes);
}

}  // namespace

std::string GameRes::StoredName(RES_type type) { return AmountKey(NameOf(type)); }

int GameRes::getRes(RES_type type, int defaultva) { return getRes(NameOf(type), defaultva); }

int GameRes::getRes(std::string_view nameRes, int defaultva) {
  const int stored = Prefs().getInt(AmountKey(nameRes), kNeverStored);
  if (stored != kNeverStored) return std::max(stored, 0);
  // A default other than 0 is stored on the first read and holds from then on: after a read with
  // 5, a read with 9 still gives 5. A default of 0 leaves the key missing.
  if (defaultva != 0) Prefs().setInt(AmountKey(nameRes), defaultva);
  return defaultva;
}

bool GameRes::isAddRes(RES_type type, int value) { return isAddRes(NameOf(type), value); }
bool GameRes::isAddRes(std::string_view nameRes, int value) {
  // With 30 in store, -30 passes and -31 does not. The saturated sum keeps a huge gain from
  // wrapping to a negative number and being refused.
  return engine::SaturatedSum(getRes(nameRes), value) >= 0;
}

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     Changed cbAddRes) {
  return AddRes(NameOf(type), value, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, std::string_view desUpdate, bool isLog, float delayTime,
                     Changed cbAddRes) {
  const Change change{std::string(nameRes), value, std::string(desUpdate), isLog};
  if (delayTime <= 0) return doAddRes(change, {});
  MainThreadDispatcher::Instance().Enqueue(AddLater(change, delayTime, std::move(cbAddRes)));
  // Only says that the change is queued; whether the amount suffices is not known until the delay
  // is over.
  return true;
}

int GameRes::LevelCommon() { return GetLevel(kCommonLevelName); }
int GameRes::GetLevel(Level_type lvType) { return GetLevel(NameOf(lvType)); }
int GameRes::GetLevel(std::string_view nameLevel) { return Prefs().getInt(LevelKey(OrCommon(nameLevel)), kFirstLevel); }
void GameRes::SetLevel(Level_type lvType, int lv) { SetLevel(NameOf(lvType), lv); }
void GameRes::SetLevel(std::string_view nameLevel, int lv) { Prefs().setInt(LevelKey(OrCommon(nameLevel)), lv); }

void GameRes::IncreaseLevel(Level_type lvType) {
  Increase(kCommonLevelName);
  // The common counter has already gone up for every type, so without this check Common itself
  // would advance by two.
  if (lvType != Level_type::Common) Increase(NameOf(lvType));
}

void GameRes::IncreaseLevel(std::string_view nameLevel) {
  Increase(kCommonLevelName);
  Increase(nameLevel);
}

void GameRes::transLevelOld2New() {
  const int legacy = Prefs().getInt(kLegacyLevelKey, kFirstLevel);
  // Only ever raises the level, so it can run again: an old 7 replaces 3, but leaves a later 9
  // alone. A missing old key reads as 1.
  if (legacy > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, legacy);
}

}  // namespace vormeg::sdk
