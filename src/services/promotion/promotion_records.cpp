/*
 * Reads and writes the records of promoted games: PromoGameOb goes through JSON, MoreGameOb
 * through a flat text of "key:value" pieces joined by commas. A game's picture addresses are held
 * twice, as the joined text that ToJson writes and as the list that getImg reads. Set them through
 * setImg, or the two drift apart.
 */
#include "services/promotion/promotion_records.h"

#include <fmt/core.h>

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "services/values.h"

namespace vormeg::sdk {

PromoGameOb PromoGameOb::FromJson(const engine::Json& entry) {
  if (!entry.IsObject()) throw engine::JsonError("a promoted game is no object");
  PromoGameOb game;
  game.pkg = TextOr(entry, "pkg");
  game.name = TextOr(entry, "name");
  game.appid = TextOr(entry, "appid");
  game.setImg(TextOr(entry, "icon"));
  game.link = TextOr(entry, "link");
  game.des = TextOr(entry, "des");
  return game;
}

engine::Json PromoGameOb::ToJson() const {
  return engine::Json::Object(
      {{"pkg", pkg}, {"name", name}, {"appid", appid}, {"icon", icons}, {"link", link}, {"des", des}});
}

void PromoGameOb::setImg(std::string text) {
  icons = std::move(text);
  listImgs = engine::Split(icons, ",");
}

std::string PromoGameOb::getImg(int i) const { return i >= 0 && i < std::ssize(listImgs) ? listImgs[i] : ""; }

std::string MoreGameOb::ToString() const {
  return fmt::format("name:{},icon:{},gid:{},play:{},stic:{},ads:{}{}", gameName, icon, gameId, playOnClient, isStatic,
                     playAbleAds, linkStore.empty() ? "" : ",link:" + linkStore);
}

bool MoreGameOb::fromString(std::string_view text) {
  constexpr std::size_t kShortestText = 11, kFewestPieces = 5;
  const std::vector<std::string> pieces = engine::Split(text, ",");
  // Checked before any member is written, so a refused text leaves the record as it was. ToString
  // writes six pieces, or seven with a link.
  if (text.size() < kShortestText || pieces.size() < kFewestPieces) return false;
  for (const std::string& piece : pieces) {
    const std::string prefix = piece.substr(0, piece.find(':') + 1), value = piece.substr(prefix.size());
    if (prefix == "name:") gameName = value;
    if (prefix == "icon:") icon = value;
    if (prefix == "gid:") gameId = value;
    if (prefix == "play:") playOnClient = engine::ParseInt(value).value_or(playOnClient);
    if (prefix == "stic:") isStatic = engine::ParseInt(value).value_or(isStatic);
    if (prefix == "ads:") playAbleAds = value;
    if (prefix == "link:") linkStore = value;
  }
  return true;
}

}  // namespace vormeg::sdk
