/*
 * Shows a house ad in one of two popups. PopupMyOpenAds is given a finished picture and a status
 * callback, reports kShown when enabled and kClosed when disabled, and blocks its close button for
 * the first 3 seconds. MyOpenAdsStaticCtrl fetches its picture by address and opens a link on a
 * tap.
 */
#include "ads/house/house_popups.h"

#include "foundation/web/image_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/device/game_helper.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<PopupMyOpenAds, MyOpenAdsStaticCtrl>();

constexpr float kSecondsBeforeClosing = 3;
constexpr int kPictureWidth = 720, kPictureHeight = 1280;

}  // namespace

void PopupMyOpenAds::Describe(engine::Fields& fields) { fields("btClose", btClose)("imgContent", imgContent); }

void PopupMyOpenAds::Listen(engine::Messages& messages) {
  messages("onclickAds", [this] { onclickAds(); })("onClickClose", [this] { onClickClose(); });
}

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, std::function<void(Status)> statusCallback) {
  myads = ad;
  _cbShow = std::move(statusCallback);
  // An ad without a texture leaves the image with the sprite it already has.
  if (ad.texture) imgContent->sprite = ad.texture;
}

void PopupMyOpenAds::OnEnable() {
  StartRoutine(AllowClosingLater());
  // The callback stays stored here, because OnDisable needs it once more for kClosed and only then
  // clears it.
  engine::Call(_cbShow, Status::kShown);
}

engine::Routine PopupMyOpenAds::AllowClosingLater() {
  btClose->SetUsable(false);
  co_await engine::RealSeconds(kSecondsBeforeClosing);
  btClose->SetUsable(true);
}

void PopupMyOpenAds::OnDisable() { engine::Call(std::exchange(_cbShow, {}), Status::kClosed); }

void PopupMyOpenAds::onclickAds() {
  // Copied before the popup is deactivated, since closing runs the status callback, which may give
  // this popup another ad.
  const std::string game = myads.gameId;
  object().SetActive(false);
  // An id that begins with "http" opens as a link, and other text goes to the store. An empty id
  // only closes the popup.
  if (game.starts_with("http")) return GameHelper::gotoLink(game);
  if (!game.empty()) GameHelper::gotoStore(game);
}

void MyOpenAdsStaticCtrl::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("isClose", isClose)("btCclose", btCclose)("imgBg", imgBg);
}

void MyOpenAdsStaticCtrl::Listen(engine::Messages& messages) {
  BasePopup::Listen(messages);
  messages("onClickAds", [this] { onClickAds(); });
}

void MyOpenAdsStaticCtrl::initAds(bool close, const std::string& imgurl, const std::string& linkstore) {
  _link = linkstore;
  btCclose->SetActive(false);
  // The delay runs on the real clock, so a change of game speed does not alter it.
  if (close)
    CallLater(
        "ShowClose", kSecondsBeforeClosing, [this] { btCclose->SetActive(true); }, engine::Clock::kReal);
  ImageLoader::LoadImageSprite(imgurl, kPictureWidth, kPictureHeight,
                               engine::Owned(this, [this](engine::Sprite sprite) { imgBg->sprite = sprite; }));
}

void MyOpenAdsStaticCtrl::onClickAds() {
  // This is the declared field, not the `close` argument of initAds: it decides whether a tap on
  // the picture also hides the popup.
  if (isClose) Hide();
  GameHelper::gotoLink(_link);
}

}  // namespace vormeg::sdk
