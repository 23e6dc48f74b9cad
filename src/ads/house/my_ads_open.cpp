/*
 * Keeps a list of house ads, gets the picture of one ready and shows it in a popup that is reused.
 * The list comes from stored text or from SetList. load takes the entry whose turn it is and finds
 * its picture in the download cache or on the web. show uses up the loaded ad, and closing the
 * popup starts the next load, so isLoaded tells whether a picture is waiting.
 */
#include "ads/house/my_ads_open.h"

#include "ads/ads_helper.h"
#include "foundation/text/json_decoder.h"
#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "platform/net/web.h"
#include "platform/scene/prefab.h"
#include "platform/storage/prefs.h"
#include "services/analytics/fir_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_data_myopen_ad"}, engine::prefs::AnyText());

const bool kRegistered = engine::Register<MyAdsOpen>();

constexpr float kCacheReadSeconds = 0.01f;

std::string TextOf(const engine::Json& member) { return member.IsNull() ? std::string() : member.AsText(); }

}  // namespace

void MyAdsOpen::loadMyOpenAds() {
  const std::string stored = engine::prefs::GetString("mem_data_myopen_ad");
  if (stored.empty()) return;
  try {
    const engine::Json list = MyJson::JsonDecoder::DecodeText(stored);
    if (!list.IsObject()) throw engine::JsonError("not an object");
    if (!list.Find("games")) return;
    // The entries are gathered here first, so an error halfway through the text cannot leave
    // ListMyAdsOpen half filled.
    std::vector<AdsSeam::HouseAd> ads;
    for (const engine::Json& game : list["games"].items())
      ads.push_back({TextOf(game["linkAds"]), TextOf(game["gameId"])});
    SetList(ads);
  } catch (const engine::JsonError& error) {
    engine::LogWarning("vormsdk: mem_data_myopen_ad ex={}", error.what());
  }
}

void MyAdsOpen::SetList(const std::vector<AdsSeam::HouseAd>& ads) {
  ListMyAdsOpen.clear();
  for (const auto& ad : ads) ListMyAdsOpen.push_back({.linkAds = ad.linkAds, .gameId = ad.gameId});
}

void MyAdsOpen::load(AdCallBack cb) {
  if (!hasAds()) {
    isLoading = isLoaded = false;
    return engine::Call(cb, AD_State::AD_LOAD_FAIL);
  }
  // A waiting picture answers at once, without moving idxShow or starting another download.
  if (isLoaded) return engine::Call(cb, AD_State::AD_LOAD_OK);
  if (isLoading) return;
  // SetList leaves idxShow alone, so after a switch to a shorter list it may lie past the end.
  if (idxShow >= ListMyAdsOpen.size()) idxShow = 0;
  // A copy, so replacing the list does not change the ad that is being loaded or shown.
  currAds = ListMyAdsOpen[idxShow];
  // The turn passes on before the result is known, so an entry whose picture fails does not block
  // the others. With three entries, 2 is followed by 0.
  idxShow = (idxShow + 1) % ListMyAdsOpen.size();
  cbLoad = std::move(cb);
  isLoading = true;
  loadimageTexture(currAds.linkAds, [this](engine::Sprite picture) {
    // The flags and the texture are settled before the callback runs, so it can call show straight
    // away.
    isLoading = false;
    isLoaded = static_cast<bool>(picture);
    currAds.texture = picture;
    engine::Call(std::exchange(cbLoad, {}), isLoaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
  });
}

void MyAdsOpen::loadimageTexture(const std::string& url, onPicture action) {
  if (url.empty()) return engine::Call(action, engine::Sprite());
  StartRoutine(Download(url, std::move(action)));
}

// Both parameters are taken by value, because the routine goes on after the caller's references
// may be gone.
engine::Routine MyAdsOpen::Download(std::string url, onPicture action) {
  const std::string name = ImageLoader::url2nameData(url, DownLoadUtil::kImage);
  std::optional<engine::Bitmap> picture = ImageLoader::loadTexttureFromCache(name);
  if (picture) {
    // This wait makes a cached picture arrive later, as a downloaded one does, and not in the
    // middle of the call.
    co_await engine::RealSeconds(kCacheReadSeconds);
  } else {
    const engine::WebCall call(engine::WebRequest::Get(url));
    while (!call.done()) co_await engine::NextFrame();
    if (call.reply().ok) picture = engine::DecodeImage(call.reply().body);
    // Only a reply that could be decoded is cached, so an error page is not kept as a picture.
    if (picture) ImageLoader::saveTextturetocache(*picture, name);
    if (!picture) engine::LogWarning("vormsdk: no house ad at {}: {}", url, call.reply().error);
  }
  // A new address starts with an empty sprite. If the picture failed, the entry can be filled by a
  // later load; if a sprite exists, it is reused.
  engine::Sprite& sprite = sprites[url];
  if (!sprite) sprite = ImageLoader::CreateSprite(picture);
  engine::Call(action, sprite);
}

bool MyAdsOpen::show(AdCallBack cb) {
  FIRhelper::logEvent("show_ads_myopen_call");
  if (!isLoaded) return false;
  cbShow = std::move(cb);
  // Each loaded picture is good for one show; another call returns false until load has succeeded
  // again.
  isLoaded = false;
  if (!PopupAdsOpen) {
    engine::Object* popups = SDKManager::Instance()->PopupShowFirstAds->parent();
    // Created inactive because enabling the popup reports kShown, and the callback for that is set
    // only by initAds below.
    PopupAdsOpen = &engine::Prefab::Load("Popup/PopupMyopenAds").InstantiateInactive(popups);
  }
  PopupAdsOpen->Require<PopupMyOpenAds>().initAds(
      currAds, engine::Owned(this, [this](PopupMyOpenAds::Status status) { OnPopupStatus(status); }));
  PopupAdsOpen->SetRect(engine::Rect::Fill());
  PopupAdsOpen->SetActive(true);
  if (const auto ads = AdsHelper::Instance()) ads->onShowMyAdsOpen();
  FIRhelper::logEvent("show_ads_myopen_show");
  return true;
}

void MyAdsOpen::OnPopupStatus(PopupMyOpenAds::Status status) {
  // cbShow is kept after this call, since the same callback also gets AD_CLOSE.
  if (status == PopupMyOpenAds::Status::kShown) return engine::Call(cbShow, AD_State::AD_SHOW);
  if (const auto ads = AdsHelper::Instance()) ads->onHideMyAdsOpen();
  engine::Call(cbShow, AD_State::AD_CLOSE);
  // A moment later, since the popup also closes when the scene ends.
  CallLater(
      "Reload", 0, [this] { load(); }, engine::Clock::kReal);
}

}  // namespace vormeg::sdk
