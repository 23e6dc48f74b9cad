#include <gtest/gtest.h>

#include <set>

#include "data/data_manager.h"
#include "foundation/text/mutil_language.h"
#include "menus/skins/skin_parts.h"
#include "platform/core/content.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/text/strings.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

// The code's names of the kinds are not words a player has learned: no text shown to them may carry one.
TEST(PlayerTexts, NameNoKindByItsCodeName) {
  constexpr std::string_view kCodeNames[] = {"videvizeve", "duzudiva", "zadazodo", "rarerode",
                                             "vurud",      "orvelun",  "novu"};
  const engine::Json table = engine::ReadContentJson("Langs/default");
  for (const auto& [key, value] : table.members()) {
    const std::string text = engine::ToLower(value.AsText());
    for (const std::string_view name : kCodeNames) EXPECT_FALSE(engine::Contains(text, name)) << key << ": " << text;
  }
}

// Every piece of a slot reads differently from the others, and from the slot's own name.
TEST(PlayerTexts, GiveEverySkinItsOwnName) {
  testing_support::StartGameData();
  sdk::MutilLanguage::Instance().initRes();
  int pieces = 0;
  for (const SkinStat& stat : DataManager::Instance()->skinData.skinStatList) {
    for (const EquipmentInfo& slot : stat.GetEquipmentList()) {
      const std::string slotName =
          sdk::MutilLanguage::getStringWithKeyNormal(SlotItemKey(stat.unitType, slot.equipmentType));
      std::set<std::string> names;
      for (int index = 0; index < std::ssize(slot.skinInfoList); ++index, ++pieces) {
        const std::string key = SkinNameKey(stat.unitType, slot.equipmentType, index);
        const std::string name = sdk::MutilLanguage::getStringWithKeyNormal(key);
        EXPECT_NE(name, slotName) << engine::EnumName(stat.unitType) << " " << index;
        EXPECT_TRUE(names.insert(name).second) << name;
      }
    }
  }
  EXPECT_EQ(pieces, 56);
}

}  // namespace
}  // namespace quillmar
