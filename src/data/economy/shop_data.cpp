/*
 * Holds the spell catalogue and the player's inventory as static state. The first Load reads the
 * catalogue, seeds a zero count for each of its items and then lets the saved record replace the
 * seeds; without a usable record it saves the seeds. ConsumeItem and BuyItem load first, change
 * one count and save the whole record.
 */
#include "data/economy/shop_data.h"

#include <algorithm>

#include "data/storage/stored.h"
#include "foundation/prefs/sprefs.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "ShopData";
const bool kChecked = engine::RegisterTable<ShopData>(kTablePath);

constexpr std::string_view kRecordKey = "items";

// Null when the inventory has no entry of that name. The pointer aims into the vector, so it must
// not be kept across an insertion.
int* FindCount(ShopData::Item item) {
  for (auto& [name, count] : ShopData::inventory)
    if (name == engine::EnumName(item)) return &count;
  return nullptr;
}

/// The inventory as it is stored. The counts stay JSON, which keeps their order.
struct Record {
  int gems = 0;
  bool hasDisabledAds = false;
  engine::Json inventory;

  void Describe(engine::Fields& fields) {
    stored::DescribeTruncated(fields, "gems", gems);
    fields("hasDisabledAds", hasDisabledAds)("inventory", inventory);
  }
};

/// Throws JsonError before it changes anything.
void Restore(std::string_view text) {
  Record record;
  engine::FromJson(engine::Json::Parse(text), record);
  // A record without an inventory leaves the present counts, such as the seeds of Load, as they
  // are.
  if (!record.inventory.IsNull()) {
    // Filled aside, so that a count that cannot be read throws while the live inventory is still
    // whole.
    decltype(ShopData::inventory) counts;
    for (const auto& [name, count] : record.inventory.members()) counts.emplace_back(name, stored::Truncate(count));
    ShopData::inventory = std::move(counts);
  }
  ShopData::gems = record.gems;
  ShopData::hasDisabledAds = record.hasDisabledAds;
}

// Runs the same steps as Restore, deciphering, parsing and truncating, on a throwaway record, so a
// bad text throws without touching the live state.
const bool kDeclared =
    stored::DeclareForm([] { return sdk::SPrefs::StoredName(kRecordKey); },
                        [](const std::string& cipherText) {
                          Record record;
                          engine::FromJson(engine::Json::Parse(sdk::Cryptor::Decrypt(cipherText)), record);
                          if (record.inventory.IsNull()) return;
                          for (const auto& [name, count] : record.inventory.members()) stored::Truncate(count);
                        });

/// False when there is no usable record. A spoiled one is kept as its cipher text, so that it stays protected.
bool TryRestore() {
  // The empty text is no record: it is damage like any other text that does not decipher.
  if (!engine::prefs::HasKey(sdk::SPrefs::StoredName(kRecordKey))) return false;
  const std::string cipherText = sdk::SPrefs::GetCipherText(kRecordKey);
  try {
    Restore(sdk::Cryptor::Decrypt(cipherText));
    return true;
  } catch (const std::runtime_error& error) {
    // A false result makes Load save its seeded zero counts as the new record.
    return stored::TakeFromBackup(kRecordKey, sdk::SPrefs::StoredName(kRecordKey), error.what(),
                                  [](const std::string& backup) { Restore(sdk::Cryptor::Decrypt(backup)); });
  }
}

/// A run of the game starts with nothing loaded.
const bool kCleared = engine::Scene::WhenCleared([] {
  ShopData::gems = 0;
  ShopData::hasDisabledAds = ShopData::isLoaded = false;
  ShopData::inventory.clear();
});
}  // namespace

ShopData ShopData::data;

void ShopData::Load() {
  if (isLoaded) return;
  // Set before the work, since the Save at the end does nothing while it is false.
  isLoaded = true;
  data = engine::LoadTable<ShopData>(kTablePath);
  if (inventory.empty()) {
    for (const ItemData& entry : data.items) inventory.emplace_back(engine::EnumName(entry.item), 0);
  }
  if (!TryRestore()) Save();
}

void ShopData::Save() {
  if (!isLoaded) return;
  Record record{gems, hasDisabledAds, engine::Json::Object()};
  for (const auto& [name, count] : inventory) record.inventory.Set(name, count);
  sdk::SPrefs::SetString(kRecordKey, engine::ToJson(record).Dump());
}

const ShopData::ItemData* ShopData::GetItemData(Item item) {
  Load();
  const auto found = std::ranges::find(data.items, item, &ItemData::item);
  return found == data.items.end() ? nullptr : &*found;
}

int ShopData::GetNumberOfItemInInventory(Item item) {
  const int* count = FindCount(item);
  return count ? *count : 0;
}

bool ShopData::ConsumeItem(Item item) {
  Load();
  int* count = FindCount(item);
  if (!count || *count <= 0) return false;
  --*count;
  Save();
  return true;
}

// Raises the count and touches neither cost nor gems. An item missing from a restored inventory is
// appended at 0 first, so buying 2 of it leaves 2.
void ShopData::BuyItem(Item item, int value) {
  Load();
  int* count = FindCount(item);
  if (!count) count = &inventory.emplace_back(engine::EnumName(item), 0).second;
  engine::LogInfo("Count before: {}", *count);
  *count += value;
  engine::LogInfo("Count after: {}", *count);
  Save();
}

void ShopData::ItemData::Describe(engine::Fields& fields) {
  fields("item", item)("cost", cost)("title", title)("description", description)("image", image);
  fields("showEvenIfHaveNone", showEvenIfHaveNone)("isInGameSpell", isInGameSpell);
}

void ShopData::Describe(engine::Fields& fields) { fields("items", items); }

}  // namespace quillmar
