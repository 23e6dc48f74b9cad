#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/draw/sprite.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// The player's spells, saved as one protected record. An instance is the authored catalogue.
class ShopData {
 public:
  /// The names are the keys of the saved inventory.
  enum class Item {
    MINER_GOLD_RUSH,
    VIDEVIZEVE_RAGE,
    RARERODE_RAIN,
    DUZUDIVA_MADNESS,
    SPAWN_VURUD,
    STATUE_TURRET,
    GOLDEN_DUZUDIVA,
    THE_ELITE,
    THE_ANCIENT_GIANT,
    BASIC_LOOT_BOX,
  };

  struct ItemData {
    Item item = Item::MINER_GOLD_RUSH;
    int cost = 0;
    /// Text keys.
    std::string title;
    std::string description;
    engine::Sprite image;
    bool showEvenIfHaveNone = false;
    bool isInGameSpell = true;

    void Describe(engine::Fields& fields);
  };

  /// This record's own balance, apart from the GEM resource.
  static inline int gems = 0;
  static inline bool hasDisabledAds = false;
  static inline bool isLoaded = false;
  /// Counts by item name, in the order they are saved.
  static inline std::vector<std::pair<std::string, int>> inventory;
  /// Filled by Load.
  static ShopData data;

  std::vector<ItemData> items;

  /// Does its work once.
  static void Load();
  /// Does nothing before Load.
  static void Save();

  /// None for an item that the catalogue lacks.
  static const ItemData* GetItemData(Item item);
  /// The one operation that does not load the record first.
  static int GetNumberOfItemInInventory(Item item);
  /// False when the player has none.
  static bool ConsumeItem(Item item);
  static void BuyItem(Item item, int value);
  static void AddItem(Item item) { BuyItem(item, 1); }

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
