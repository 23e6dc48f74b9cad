/*
 * Loads the table of names once, on the first call of Instance, and hands every caller the same
 * read-only copy.
 */
#include "data/ranked/name_lists.h"

#include "platform/core/fields.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "GameData/Names";
const bool kChecked = engine::RegisterTable<NameLists>(kTablePath);

}  // namespace

const NameLists& NameLists::Instance() {
  static const auto table = engine::LoadTable<NameLists>(kTablePath);
  return table;
}

void NameLists::Describe(engine::Fields& fields) { fields("TerritoryNames", TerritoryNames)("UserNames", UserNames); }

}  // namespace quillmar
