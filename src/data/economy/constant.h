#pragma once

#include <cstdint>
#include <string>

#include "data/economy/shop_data.h"

namespace quillmar {

/// Texts for the shop and the resource counters.
class Constant {
 public:
  /// The text key of an item's name; empty for those the shop does not sell.
  static std::string getItemKey(ShopData::Item type);
  /// Plain digits, or whole millions followed by "M".
  static std::string ConvertMoneyToString(std::int64_t money);
};

}  // namespace quillmar
