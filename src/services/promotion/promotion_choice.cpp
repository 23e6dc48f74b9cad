// FIRhelper's list of promoted games, and its choice among them.

#include <algorithm>

#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "platform/outside/attribution.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"
#include "services/device/game_helper.h"
#include "services/promotion/promotion_records.h"
#include "services/remote_config/readers.h"
#include "services/values.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared =
    engine::prefs::DeclareEach({"mem_idx_promo_ed", "mem_ver_gamepromo"}, engine::prefs::WholeNumber());
const bool kTextsDeclared =
    engine::prefs::DeclareEach({"cf_game_promo", "mem_game_will_promo"}, engine::prefs::AnyText()) &&
    // The taps on promoted games: "package,milliseconds" for each, after a ";"; none at first.
    engine::prefs::Declare("mem_game_promo_click", engine::prefs::Text([](std::string_view text) {
                             // The empty piece must pass, because the first tap is appended to an
                             // empty text and gives ";package,milliseconds", which starts with the
                             // separator.
                             return std::ranges::all_of(engine::Split(text, ";"), [](const std::string& click) {
                               const std::vector<std::string> halves = engine::Split(click, ",");
                               return click.empty() || (halves.size() == 2 && engine::ParseLong(halves[1]).has_value());
                             });
                           }));

namespace prefs = engine::prefs;
using engine::Json;
using Game = FIRhelper::PromoGameRef;
using Games = std::vector<Game>;

constexpr const char *kList = "cf_game_promo", *kClicks = "mem_game_promo_click", *kNext = "mem_game_will_promo",
                     *kPanelStart = "mem_idx_promo_ed";
constexpr std::size_t kShortestList = 11, kShortestPkg = 5, kPrefetchedIcons = 5;

Games GamesOf(const Json& list) {
  Games games;
  if (const Json* entries = list.Find("games")) {
    for (const Json& entry : entries->items())
      games.push_back(std::make_shared<PromoGameOb>(PromoGameOb::FromJson(entry)));
  }
  return games;
}

// Gives an empty list when the text is too short or malformed. Each call parses anew, so the same
// game comes back as a different object: compare games by pkg, not by pointer.
Games StoredGames() {
  const std::string text = prefs::GetString(kList);
  try {
    if (text.size() >= kShortestList) return GamesOf(DecodeObject(text));
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
  return {};
}

// A tap rules a game out for as long as it is stored. Once checkOvertimePromoClick removes it, the
// game can be chosen again.
bool IsUntapped(const Game& game) { return !engine::Contains(prefs::GetString(kClicks), game->pkg); }

bool HasCachedIcon(const Game& game) {
  return engine::files::Exists(DownLoadUtil::pathCache() + "/" +
                               ImageLoader::url2nameData(game->icons, DownLoadUtil::kImage));
}

/// The size of the list when it is not there.
std::size_t IndexOf(const Games& games, const std::string& pkg) {
  return std::ranges::find(games, pkg, &PromoGameOb::pkg) - games.begin();
}

// With three games and current at 2, the order tried is 0, 1, then 2 itself. If all are tapped, or
// there is just one game, the stored choice stays as it was.
void StoreNextAfter(const Games& games, std::size_t current) {
  for (std::size_t step = 1; games.size() > 1 && step <= games.size(); ++step) {
    if (const Game& game = games[(current + step) % games.size()]; IsUntapped(game))
      return prefs::SetString(kNext, game->pkg);
  }
}

}  // namespace

void FIRhelper::parserPromo() {
  const auto remote = RemoteObject("cf_game_promo_android");
  if (!remote) return;
  // A higher version empties the stored list before it is read below, so the remote games then
  // count as new. With no version stored, 1 is assumed, and the remote one must be at least 2.
  if (const Json* version = remote->Find("ver"); version && ToInt(*version) > prefs::GetInt("mem_ver_gamepromo", 1)) {
    gamePromoCurr = nullptr;
    prefs::SetInt("mem_ver_gamepromo", ToInt(*version));
    prefs::SetString(kList, "");
    prefs::SetString(kNext, "");
  }
  const Games stored = StoredGames(), games = GamesOf(*remote);
  // One unknown package is enough to replace the whole list. A removed game or a changed link
  // alone does not, and waits for a higher version; an empty remote list also ends here.
  if (std::ranges::all_of(games, [&](const Game& game) { return IndexOf(stored, game->pkg) < stored.size(); })) return;
  Json entries = Json::Array();
  for (const Game& game : games) entries.Append(game->ToJson());
  prefs::SetString(kList, Json::Object({{"games", entries}}).Dump());
  getGamePromo();
}

Game FIRhelper::getGamePromo() {
  if (gamePromoCurr) return gamePromoCurr;
  const Games games = StoredGames();
  const auto first = std::ranges::find_if(games, IsUntapped);
  if (first == games.end()) return nullptr;
  const std::string next = prefs::GetString(kNext);
  // A short or empty stored package means no choice was made, and the first untapped game is
  // wanted. A package that has left the list gets the index games.size() and fails the range test
  // below.
  const std::size_t wanted = next.size() < kShortestPkg ? first - games.begin() : IndexOf(games, next);
  const bool matched = wanted < games.size() && IsUntapped(games[wanted]);
  gamePromoCurr = matched ? games[wanted] : *first;
  // Advances the stored choice, so that nextGamePromo moves on through the list. After a fallback
  // to the first untapped game it is left alone.
  if (matched) StoreNextAfter(games, wanted);
  downLoadIconPromoGame(games, gamePromoCurr->pkg);
  return gamePromoCurr;
}

Game FIRhelper::nextGamePromo() {
  gamePromoCurr = nullptr;
  return getGamePromo();
}

Game FIRhelper::getGameHasIcon() {
  Games games = StoredGames();
  // Moves untapped games to the front without changing the order within either group, so a tapped
  // game is returned only when no untapped one has its icon cached.
  std::ranges::stable_partition(games, IsUntapped);
  const auto found = std::ranges::find_if(games, HasCachedIcon);
  return found == games.end() ? nullptr : *found;
}

Games FIRhelper::getListGamePromo(int num) {
  const Games games = StoredGames();
  if (games.empty() || num < 1) return {};
  int index = prefs::GetInt(kPanelStart);
  // The stored start may lie beyond the end of a list that has since become shorter.
  if (index < 0 || index >= std::ssize(games)) index = 0;
  Games chosen, reserve;
  // For games A to D with B tapped, start 0 and num 2, the loop chooses A, reserves B, chooses C
  // and stores 3, so the next panel starts at D. With num 4 it chooses A, C and D, and B fills the
  // last place.
  for (std::size_t visited = 0; visited < games.size() && std::ssize(chosen) < num; ++visited) {
    (IsUntapped(games[index]) ? chosen : reserve).push_back(games[index]);
    index = (index + 1) % static_cast<int>(games.size());
  }
  prefs::SetInt(kPanelStart, index);
  for (const Game& game : reserve) {
    if (std::ssize(chosen) < num) chosen.push_back(game);
  }
  // The front exists: at least one game was visited, and if none was untapped, the reserve has
  // supplied one.
  downLoadIconPromoGame(games, chosen.front()->pkg);
  return chosen;
}

// Fetches missing icons for up to five games from startPkg on, wrapping at the end. An unknown
// package starts at the first game, and an empty list never reaches the modulo.
void FIRhelper::downLoadIconPromoGame(const Games& games, const std::string& startPkg) {
  const std::size_t start = IndexOf(games, startPkg);
  for (std::size_t step = 0; step < std::min(kPrefetchedIcons, games.size()); ++step) {
    if (const Game& game = games[(start + step) % games.size()]; !HasCachedIcon(game))
      ImageLoader::loadImageTexture(game->icons, kPromoPictureSize, kPromoPictureSize, [](const engine::Bitmap&) {});
  }
}

void FIRhelper::onClickPromoGame(const PromoGameOb& game) {
  const std::string pkg = game.pkg, link = game.link;  // choosing the next game may free this one
  // The tap is stored before the next game is chosen; otherwise the game just tapped would still
  // count as untapped and could be picked again.
  prefs::SetString(kClicks,
                   fmt::format("{};{},{}", prefs::GetString(kClicks), pkg, GameHelper::CurrentTimeMilisReal()));
  logEvent("click_promo");
  engine::InstallAttribution::Get().AttributeAndOpenStore(game.appid, kPromoCampaign,
                                                          {{kPromoSource, AppConfig::appid}});
  if (!gamePromoCurr || gamePromoCurr->name == game.name) nextGamePromo();
  if (link.size() >= kShortestAddress) return GameHelper::gotoLink(link);
  GameHelper::gotoStore(pkg);
}

void FIRhelper::checkOvertimePromoClick() {
  const std::int64_t oldest = GameHelper::CurrentTimeMilisReal() - engine::TimeSpan::kDay;
  std::vector<std::string> kept;
  bool anyExpired = false;
  for (const std::string& click : engine::Split(prefs::GetString(kClicks), ";")) {
    const std::vector<std::string> halves = engine::Split(click, ",");
    // Empty or malformed pieces are skipped without counting as expired, so they alone cause no
    // rewrite. A time that cannot be parsed does count as expired.
    if (halves.size() != 2) continue;
    if (const auto time = engine::ParseLong(halves[1]); time && *time >= oldest) {
      kept.push_back(click);
    } else {
      anyExpired = true;
    }
  }
  // If the oldest allowed time were 500, ";a.b,100;c.d,900" would become "c.d,900". A tap exactly
  // one day old is kept.
  if (anyExpired) prefs::SetString(kClicks, engine::Join(kept, ";"));
}

}  // namespace vormeg::sdk
