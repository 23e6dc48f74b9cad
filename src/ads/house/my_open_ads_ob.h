#pragma once

#include <string>
#include <string_view>

#include "foundation/sdk.h"
#include "platform/draw/sprite.h"

namespace vormeg::sdk {

/// One house ad: a picture of another of the maker's games.
struct MyOpenAdsOb {
  std::string ToString() const;
  /// Ignores a text of fewer than 11 characters or 6 pieces.
  void fromString(std::string_view text);

  int idOb = 0;
  std::string linkAds{};  ///< The picture's address.
  std::string gameId{};   ///< A package id, or a web address.
  engine::Sprite texture{};
};

}  // namespace vormeg::sdk
