/*
 * Shows promoted games in slots, one behind a button and several in a panel. A slot is given its
 * game by intitGame and then started by show, in that order, since show works on the game it
 * holds. The first picture makes the slot visible and starts the loading of the others; once all
 * have arrived, a routine shows them in turn. The button chooses its game by the time since the
 * last change, while the panel asks for a new list at each enabling.
 */
#include "services/promotion/promotion_widgets.h"

#include <algorithm>

#include "foundation/util/sdk_util.h"
#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "platform/outside/attribution.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<PromoGame, WrapperBtOtherGame, ListOtherGame>();

constexpr float kPictureSeconds = 0.3f, kRestSeconds = 3.5f;
constexpr std::int64_t kMillisecondsPerGame = 90'000;
constexpr int kPanelGames = 3;
constexpr engine::Rect kSlotPicture{{0.06875f, 0.09375001f}, {0.9312501f, 0.9312501f}, {0.5f, 0.5f}, {}, {}};

engine::Sprite CachedPicture(const PromoGameOb& game) {
  const std::string name = ImageLoader::url2nameData(game.getImg(0), DownLoadUtil::kImage);
  return ImageLoader::CreateSprite(ImageLoader::loadTexttureFromCache(name, kPromoPictureSize, kPromoPictureSize));
}

}  // namespace

void PromoGame::Describe(engine::Fields& fields) { fields("uiBt", uiBt)("uiImg", uiImg); }

void PromoGame::intitGame(engine::Button* button, engine::Image* image, std::shared_ptr<PromoGameOb> game) {
  uiBt = button;
  uiImg = image;
  intitGame(std::move(game));
}

void PromoGame::intitGame(std::shared_ptr<PromoGameOb> game) {
  gameOb = game ? std::make_shared<PromoGameOb>(*game) : nullptr;  // each slot fills its own list of pictures
  idxImg = 0;
  isLoadOk = false;
  // The routine reads gameOb->ListTT at every step, and the new game's list is not filled yet.
  animation.Stop();
  // A slot is set up again for each game, so without clearing, one tap would be reported several
  // times.
  uiBt->onClick.Clear();
  uiBt->onClick.Subscribe(this, [this] { onclickOtherGame(); });
}

void PromoGame::onclickOtherGame() {
  if (const auto analytics = FIRhelper::Instance(); analytics && gameOb) analytics->onClickPromoGame(*gameOb);
}

void PromoGame::LoadPicture(std::size_t index, std::function<void(engine::Sprite)> onLoaded) {
  ImageLoader::LoadImageSprite(gameOb->listImgs[index], kPromoPictureSize, kPromoPictureSize,
                               engine::Owned(this, [this, game = gameOb, onLoaded](engine::Sprite picture) {
                                 // Compares pointers, not contents: intitGame makes a new copy
                                 // each time, so even the same game set again drops the pictures
                                 // asked for earlier. A failed download, which brings an empty
                                 // picture, ends here too.
                                 if (picture && game == gameOb) onLoaded(picture);
                               }));
}

void PromoGame::show(engine::Sprite sprite) {
  if (!uiImg || !gameOb || gameOb->listImgs.empty()) return;
  // The slot stays as it is until the download arrives; LoadPicture passes on only a picture that
  // is not empty, so the second call goes past this line.
  if (!sprite) return LoadPicture(0, [this](engine::Sprite picture) { show(picture); });
  animation.Stop();
  // Gives the list its full length first, because the downloads arrive in any order and each
  // writes to its own index.
  gameOb->ListTT.assign(gameOb->listImgs.size(), {});
  gameOb->ListTT[0] = uiImg->sprite = sprite;
  // Must come before the activation, as OnEnable does nothing while this is false.
  isLoadOk = true;
  object().SetActive(true);
  LoadOtherPictures();
}

void PromoGame::LoadOtherPictures() {
  for (std::size_t i = 1; i < gameOb->listImgs.size(); ++i) {
    LoadPicture(i, [this, i](engine::Sprite picture) {
      gameOb->ListTT[i] = picture;
      AnimateIfComplete();
    });
  }
}

void PromoGame::AnimateIfComplete() {
  // Called after each arrival, so the last missing picture starts the routine. A single picture
  // needs none, and the running check keeps a second routine from starting.
  const bool isComplete = std::ranges::all_of(gameOb->ListTT, [](engine::Sprite picture) { return bool(picture); });
  if (isComplete && gameOb->ListTT.size() > 1 && !animation.IsRunning()) animation = StartRoutine(Animate());
}

engine::Routine PromoGame::Animate() {
  for (;;) {
    // With three pictures a round takes 3 * 0.3 + 3.5 = 4.4 seconds, and the last one stays for
    // 3.8 of them.
    for (idxImg = 0; idxImg < gameOb->ListTT.size(); ++idxImg) {
      uiImg->sprite = gameOb->ListTT[idxImg];
      co_await engine::RealSeconds(kPictureSeconds);
    }
    co_await engine::RealSeconds(kRestSeconds);
  }
}

void PromoGame::OnEnable() {
  if (!isLoadOk) return;
  RecordImpression();
  AnimateIfComplete();
}

void PromoGame::RecordImpression() const {
  engine::InstallAttribution::Get().RecordCrossPromoteImpression(gameOb->appid, kPromoCampaign,
                                                                 {{kPromoSource, AppConfig::appid}});
}

void WrapperBtOtherGame::OnStart() {
  // Until this is cleared, OnEnable shows nothing, which leaves the first showing to OnStart.
  isfirst = false;
  showPromoGame();
}

void WrapperBtOtherGame::OnEnable() {
  if (!isfirst) showPromoGame();
}

std::shared_ptr<PromoGameOb> WrapperBtOtherGame::ChooseGame() {
  const auto analytics = FIRhelper::Instance();
  const std::int64_t now = SdkUtil::CurrentTimeMilis();
  // A game chosen at 1,000,000 ms is kept at 1,089,999 and may change at 1,090,000. Zero means
  // that none has been chosen yet. When no new game is found, the time is left alone, so the next
  // call tries again.
  if (!analytics || (timeShoPromogame != 0 && now - timeShoPromogame < kMillisecondsPerGame)) return gameProCurr;
  auto game = timeShoPromogame == 0 ? analytics->getGamePromo() : analytics->nextGamePromo();
  if (!game) return gameProCurr;
  timeShoPromogame = now;
  return game;
}

void WrapperBtOtherGame::showPromoGame() {
  gameOther->object().SetActive(false);
  gameProCurr = ChooseGame();
  if (!gameProCurr) return;
  engine::Sprite picture = CachedPicture(*gameProCurr);
  // Prefers a game whose picture can be shown at once. It becomes the current game, so ChooseGame
  // returns it for the rest of the interval; if there is none, show downloads the first game's
  // picture.
  if (const auto cached = picture ? nullptr : FIRhelper::getGameHasIcon()) {
    gameProCurr = cached;
    picture = CachedPicture(*cached);
  }
  gameOther->intitGame(gameProCurr);
  gameOther->show(picture);
}

void ListOtherGame::Describe(engine::Fields& fields) {
  fields("obList", obList)("spGameDef", spGameDef)("listGames", listGames);
}

// Expects the object of each slot to have two children, the first with a child that carries an
// Image.
void ListOtherGame::OnWake() {
  for (const PromoGame* slot : listGames) {
    engine::Object& holder = slot->object().child(0);
    holder.SetRect(kSlotPicture);
    holder.child(0).Require<engine::Image>().sprite = spGameDef;
    slot->object().child(1).SetSiblingIndex(1);
  }
}

void ListOtherGame::showListOther() {
  const auto games = FIRhelper::getListGamePromo(kPanelGames);
  obList->SetActive(!games.empty());
  for (std::size_t i = 0; i < listGames.size(); ++i) {
    PromoGame& slot = *listGames[i];
    slot.object().SetActive(false);
    // Slots beyond the list stay hidden: with two games, the third is only switched off.
    if (i >= games.size()) continue;
    slot.intitGame(games[i]);
    slot.show();
    // Appears without waiting for the download, unlike the button's slot, which show reveals.
    slot.object().SetActive(true);
  }
}

}  // namespace vormeg::sdk
