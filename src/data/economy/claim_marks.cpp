#include "data/economy/claim_marks.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/storage/stored.h"

namespace quillmar {
namespace {

namespace prefs = engine::prefs;

constexpr std::string_view kLedgerKey = "claims_marked";
/// The ledger is kept twice, as the marks are kept beside it: a claim still counts while one of the three holds it.
constexpr std::string_view kLedgerCopyKey = "claims_marked_copy";
constexpr engine::TimeSpan kWeek = engine::TimeSpan::FromMilliseconds(7 * engine::TimeSpan::kDay);

struct Mark {
  std::string key;
  std::int64_t period = 0;

  void Describe(engine::Fields& fields) { fields("key", key)("period", period); }
  friend bool operator==(const Mark&, const Mark&) = default;

  /// A mark names its claim, and the period it was claimed in: none for one that holds for ever, else the moment of
  /// a login or the Monday that ends its week, which may lie up to a week ahead of that login and starts at midnight.
  bool InRange() const {
    if (key.empty()) return false;
    if (period == 0) return true;
    const engine::DateTime moment = engine::DateTime::FromUnixMilliseconds(period);
    return moment.UnixMilliseconds() == period &&
           engine::prefs::InPlayTime(moment - kWeek,
                                     kWeek + engine::TimeSpan::FromMilliseconds(engine::TimeSpan::kDay));
  }
};

struct Ledger {
  std::vector<Mark> marks;

  void Describe(engine::Fields& fields) { fields("marks", marks); }
  /// The game keeps no ledger without marks: it deletes the entry when the last mark goes.
  bool InRange() const {
    return !marks.empty() && std::ranges::all_of(marks, [](const Mark& mark) { return mark.InRange(); });
  }
};

const bool kDeclared = stored::DeclareRecord<Ledger>(std::string(kLedgerKey)) &&
                       stored::DeclareRecord<Ledger>(std::string(kLedgerCopyKey));

/// The period as stored: the moment of the last login for a day, the Monday that ends its week for a week. A week runs
/// from Tuesday to Monday, as the weekly quests start again on the first day after a Monday.
std::int64_t Stamp(ClaimMarks::Period period) {
  switch (period) {
    case ClaimMarks::Period::kDay:
      return DataManager::lastDayLogin();
    case ClaimMarks::Period::kWeek: {
      const engine::DateTime day = DataManager::MillisecondToDateTime(DataManager::lastDayLogin()).Date();
      return DataManager::GetNextWeekday(day, engine::DayOfWeek::Monday).UnixMilliseconds();
    }
    case ClaimMarks::Period::kForever:
      break;
  }
  return 0;
}

void Store(const Ledger& ledger) {
  for (const std::string_view key : {kLedgerKey, kLedgerCopyKey}) {
    ledger.marks.empty() ? prefs::DeleteKey(key) : stored::SetRecord(key, ledger);
  }
}

/// Whether the copy under `key` was there as the last start began, by its backup.
bool WasKept(std::string_view key) { return prefs::FromBackup(key).has_value(); }

/// The ledger as its two copies hold it: every mark of either, so that a copy that lost a mark, or took an older
/// one from the backup, opens nothing. The two are written together, so where they differ one was damaged: both are
/// made whole again and the player is told. A copy missing beside a save that never had it is written, untold.
Ledger Load() {
  const std::optional<Ledger> first = stored::GetRecord<Ledger>(kLedgerKey),
                              second = stored::GetRecord<Ledger>(kLedgerCopyKey);
  Ledger ledger = first.value_or(Ledger{});
  for (const Mark& mark : second.value_or(Ledger{}).marks) {
    if (std::ranges::find(ledger.marks, mark) == ledger.marks.end()) ledger.marks.push_back(mark);
  }
  const bool firstWhole = first && first->marks == ledger.marks, secondWhole = second && second->marks == ledger.marks;
  if (firstWhole && secondWhole) return ledger;
  if (ledger.marks.empty() && !first && !second) return ledger;
  // Only a save from before the copy was kept has the ledger without it.
  const bool differed = !first || second || WasKept(kLedgerCopyKey);
  if (differed) {
    engine::LogWarning("The two copies of the ledger of claims differed; each holds every claim of both again");
    prefs::Report(prefs::Notice::EntryRestored);
  }
  Store(ledger);
  return ledger;
}

}  // namespace

bool ClaimMarks::IsClaimed(std::string_view key, Period period) {
  if (prefs::GetInt(key) != 0) return true;
  const Ledger ledger = Load();
  const std::int64_t stamp = Stamp(period);
  const bool held =
      std::ranges::any_of(ledger.marks, [&](const Mark& mark) { return mark.key == key && mark.period == stamp; });
  if (!held) return false;
  engine::LogWarning("The claim \"{}\" came back unclaimed, but the ledger of claims holds it: it stays claimed", key);
  prefs::SetInt(key, 1);
  prefs::Report(prefs::Notice::EntryRestored);
  return true;
}

void ClaimMarks::Claim(std::string_view key, Period period) {
  prefs::SetInt(key, 1);
  Ledger ledger = Load();
  std::erase_if(ledger.marks, [key](const Mark& mark) { return mark.key == key; });
  ledger.marks.push_back({std::string(key), Stamp(period)});
  Store(ledger);
}

void ClaimMarks::Reopen(std::string_view key) {
  prefs::SetInt(key, 0);
  Ledger ledger = Load();
  if (std::erase_if(ledger.marks, [key](const Mark& mark) { return mark.key == key; }) > 0) Store(ledger);
}

}  // namespace quillmar
