#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/sdk.h"
#include "platform/core/json.h"
#include "platform/draw/sprite.h"

namespace vormeg::sdk {

/// The size at which pictures of other games are asked for.
inline constexpr int kPromoPictureSize = 100;
/// A shorter text counts as no address.
inline constexpr std::size_t kShortestAddress = 11;

/// How promoted games are reported to the attribution service.
inline constexpr const char *kPromoCampaign = "cross_promo_campaign", *kPromoSource = "af_promo_appid";

/// One promoted game.
struct PromoGameOb {
  /// Throws JsonError for an entry that is no object, or a member that is no text.
  static PromoGameOb FromJson(const engine::Json& entry);
  engine::Json ToJson() const;

  /// Takes picture addresses separated by commas.
  void setImg(std::string text);
  /// Empty when there is no such picture.
  std::string getImg(int i) const;
  const std::string& getImgs() const { return icons; }

  std::string name, pkg, appid, icons, link, des;
  std::vector<std::string> listImgs;
  /// In the order of `listImgs`; a picture that has not arrived is empty.
  std::vector<engine::Sprite> ListTT;
};

/// One entry of the more-games list.
struct MoreGameOb {
  std::string ToString() const;
  bool fromString(std::string_view text);

  std::string gameName, icon, gameId;
  int playOnClient = 0, isStatic = 0;
  std::string playAbleAds, linkStore;
};

}  // namespace vormeg::sdk
