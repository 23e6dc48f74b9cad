/*
 * Keeps a stored ledger of rewards that were claimed but not yet handed over. Owe appends an entry
 * and returns its id, the caller later removes it with Forget, and PayLeftOver pays through
 * DataManager what is still listed at a start. The ledger is read afresh from the preferences and
 * written back within a call, so nothing is cached in between. A second stored number, the settled
 * mark, lies above the ids that a start has paid and outlives the ledger's deletion.
 */
#include "data/economy/owed_rewards.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/storage/stored.h"
#include "platform/core/saturating.h"

namespace quillmar {
namespace {

using sdk::RES_type;

constexpr std::string_view kLedgerKey = "rewards_owed";
/// Every debt with a lower id was paid by a start. The backup of a start holds the ledger that the start then pays, so
/// a ledger taken from it in place of a damaged one may list such debts beside the amounts that include them.
constexpr std::string_view kSettledKey = "rewards_owed_settled";

struct Debt {
  RES_type typeGift = RES_type::GOLD;
  int value = 0;

  void Describe(engine::Fields& fields) { fields("typeGift", typeGift)("value", value); }
};

struct Entry {
  int id = 0;
  std::string where;
  std::vector<Debt> rewards;

  void Describe(engine::Fields& fields) { fields("id", id)("where", where)("rewards", rewards); }
};

/// No two entries stored at once share an id; whoever holds one lets go of it when the entry is paid.
struct Ledger {
  int nextId = 1;
  std::vector<Entry> entries;

  void Describe(engine::Fields& fields) { fields("nextId", nextId)("entries", entries); }
};

const bool kDeclared =
    stored::DeclareRecord<Ledger>(std::string(kLedgerKey)) && stored::DeclareWholeNumber(std::string(kSettledKey));

// Applied both when a debt is stored and when it is paid, so an entry listing another kind is
// logged at a start but not handed out.
bool IsPaid(RES_type type) { return type == RES_type::GOLD || type == RES_type::GEM || type == RES_type::SPIN_TICKET; }

Ledger Load() { return stored::GetRecord<Ledger>(kLedgerKey).value_or(Ledger{}); }

int Settled() { return std::max(engine::prefs::GetInt(kSettledKey), 0); }

void Store(const Ledger& ledger) {
  // nextId goes with the key, so numbering falls back to the settled mark, or to 1 without one,
  // and a forgotten id may be given out again.
  if (ledger.entries.empty()) return engine::prefs::DeleteKey(kLedgerKey);
  stored::SetRecord(kLedgerKey, ledger);
}

std::vector<ResInfo> Rewards(const Entry& entry) {
  std::vector<ResInfo> rewards;
  for (const Debt& debt : entry.rewards) rewards.emplace_back(debt.typeGift, debt.value);
  return rewards;
}

}  // namespace

int OwedRewards::Owe(std::string_view where, std::span<const ResInfo> rewards) {
  Entry entry{.where = std::string(where)};
  for (const ResInfo& reward : rewards) {
    if (IsPaid(reward.typeGift) && reward.value > 0) entry.rewards.push_back({reward.typeGift, reward.value});
  }
  if (entry.rewards.empty()) return 0;
  Ledger ledger = Load();
  // An id below the settled mark would pass for paid at the next start, and 0 means that nothing
  // is owed. With nextId 1 after a deletion and a mark of 7, the entry gets 7 and nextId becomes
  // 8.
  entry.id = std::max({ledger.nextId, Settled(), 1});
  ledger.nextId = engine::SaturatedSum(entry.id, 1);
  ledger.entries.push_back(std::move(entry));
  Store(ledger);
  // The local entry has been moved into the ledger, so the id is read from there.
  return ledger.entries.back().id;
}

void OwedRewards::Forget(int id) {
  if (id == 0) return;
  Ledger ledger = Load();
  if (std::erase_if(ledger.entries, [id](const Entry& entry) { return entry.id == id; }) > 0) Store(ledger);
}

std::vector<ResInfo> OwedRewards::Owed(int id) {
  const Ledger ledger = Load();
  const auto entry = std::ranges::find(ledger.entries, id, &Entry::id);
  return entry == ledger.entries.end() ? std::vector<ResInfo>{} : Rewards(*entry);
}

bool OwedRewards::Any() { return !Load().entries.empty(); }

void OwedRewards::PayLeftOver() {
  const Ledger ledger = Load();
  const int settled = Settled();
  for (const Entry& entry : ledger.entries) {
    if (entry.id < settled) {
      engine::LogWarning("The reward of \"{}\" owed under {} was paid at an earlier start", entry.where, entry.id);
      continue;
    }
    const std::vector<ResInfo> rewards = Rewards(entry);
    for (const ResInfo& reward : rewards) {
      engine::LogInfo("An earlier run left a reward of \"{}\" unpaid: {} {}", entry.where,
                      engine::EnumName(reward.typeGift), reward.value);
    }
    std::vector<ResInfo> payable;
    std::ranges::copy_if(rewards, std::back_inserter(payable),
                         [](const ResInfo& reward) { return IsPaid(reward.typeGift) && reward.value > 0; });
    DataManager::ReceiveGift(entry.where, false, payable);
  }
  engine::prefs::DeleteKey(kLedgerKey);
  if (!ledger.entries.empty()) {
    int next = std::max(settled, ledger.nextId);
    // The mark must pass the ids handled here even where nextId lags behind. A mark of 4 with
    // entries 5 and 6 becomes 7, so a backup that lists 5 and 6 is skipped later.
    for (const Entry& entry : ledger.entries) next = std::max(next, engine::SaturatedSum(entry.id, 1));
    engine::prefs::SetInt(kSettledKey, next);
  }

  // This prize lies outside the ledger and has no id, so the settled mark does not cover it.
  if (const auto prize = DataManager::SpinPrizeOfAnOlderSave()) {
    engine::LogInfo("An earlier run left a spin's prize unpaid: {} {}", engine::EnumName(prize->typeGift),
                    prize->value);
    if (IsPaid(prize->typeGift) && prize->value > 0) DataManager::ReceiveGift("spin", false, std::array{*prize});
  }
}

}  // namespace quillmar
