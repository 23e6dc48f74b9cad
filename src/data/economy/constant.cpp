/*
 * Turns item types and money amounts into texts.
 */
#include "data/economy/constant.h"

#include "platform/core/enums.h"
#include "platform/text/strings.h"

namespace quillmar {

std::string Constant::getItemKey(ShopData::Item type) {
  // Relies on the enum's order: items declared after this one get an empty key.
  return type <= ShopData::Item::DUZUDIVA_MADNESS ? engine::ToLower(engine::EnumName(type)) : std::string();
}

std::string Constant::ConvertMoneyToString(std::int64_t money) {
  constexpr std::int64_t kMillion = 1'000'000;
  // The division cuts the rest: 999999 stays as digits, 1999999 becomes 1M.
  return money < kMillion ? std::to_string(money) : std::to_string(money / kMillion) + "M";
}

}  // namespace quillmar
