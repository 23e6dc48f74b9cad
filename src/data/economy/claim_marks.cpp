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

struct Mark {
  std::string key;
  std::int64_t period = 0;

  void Describe(engine::Fields& fields) { fields("key", key)("period", period); }
};

struct Ledger {
  std::vector<Mark> marks;

  void Describe(engine::Fields& fields) { fields("marks", marks); }
};

const bool kDeclared = stored::DeclareRecord<Ledger>(std::string(kLedgerKey));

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

Ledger Load() { return stored::GetRecord<Ledger>(kLedgerKey).value_or(Ledger{}); }

void Store(const Ledger& ledger) {
  if (ledger.marks.empty()) return prefs::DeleteKey(kLedgerKey);
  stored::SetRecord(kLedgerKey, ledger);
}

}  // namespace

bool ClaimMarks::IsClaimed(std::string_view key, Period period) {
  if (prefs::GetInt(key) != 0) return true;
  const Ledger ledger = Load();
  const auto mark = std::ranges::find(ledger.marks, key, &Mark::key);
  if (mark == ledger.marks.end() || mark->period != Stamp(period)) return false;
  engine::LogWarning("The claim \"{}\" came back unclaimed, but the ledger of claims holds it: it stays claimed", key);
  prefs::SetInt(key, 1);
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
