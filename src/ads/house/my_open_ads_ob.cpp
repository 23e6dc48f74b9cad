/*
 * Writes a house ad as labelled text, and reads labelled pieces, split at commas, into its fields.
 * The texture takes no part in either.
 */
#include "ads/house/my_open_ads_ob.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

constexpr std::size_t kShortestText = 11, kFewestPieces = 6;

}  // namespace

std::string MyOpenAdsOb::ToString() const {
  return "id:" + std::to_string(idOb) + ",link:" + linkAds + (gameId.empty() ? "" : ",gid:" + gameId);
}

void MyOpenAdsOb::fromString(std::string_view text) {
  const auto pieces = engine::Split(text, ",");
  if (text.size() < kShortestText || pieces.size() < kFewestPieces) return;
  for (const std::string& piece : pieces) {
    // Cuts at the first colon only, so "gid:a:b" gives "a:b".
    const std::string value = piece.substr(piece.find(':') + 1);
    // A number that cannot be read leaves the old id in place.
    if (piece.starts_with("id:")) idOb = engine::ParseInt(value).value_or(idOb);
    if (piece.starts_with("link:")) linkAds = value;
    if (piece.starts_with("gid:")) gameId = value;
  }
}

}  // namespace vormeg::sdk
