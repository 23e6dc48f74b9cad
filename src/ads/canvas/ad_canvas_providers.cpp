/*
 * Lends billboards from a free and an in-use list for each size: a loan moves an entry across, and
 * freeing moves it back and deactivates it. Waking fills the free lists from the templates. For
 * outside services, a counted tap holds app-open ads back, and a timer or the player's return to
 * the app allows them again.
 */
#include "ads/canvas/ad_canvas_providers.h"

#include <algorithm>

#include "platform/scene/prefab.h"
#include "platform/storage/prefs.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<GadsmeHelper, AdvertyHelper, AdTestHelper>();

constexpr std::size_t kMostInUse = 15;
constexpr int kEveryTapCounts = 255;
constexpr float kLinkSeconds = 3.5f, kReturnSeconds = 0.35f;
constexpr std::string_view kLinkTimer = "Link";

void SetOpenAdsAllowed(bool allowed) {
  GameHelper::setAllowShowOpenAd(allowed);
  if (const auto device = GameHelper::Instance()) device->isAlowShowOpen = allowed;
}

}  // namespace

void BaseAdCanvas::onAwake(engine::Sprite defaultTexture) {
  textureDefault = defaultTexture;
  for (const auto& billboard : AdsPrefabs) {
    billboard->initAds(*this, textureDefault);
    billboard->object().SetActive(false);
    // The templates themselves go into the pool, so they are lent out just like their clones.
    listAdsFree[billboard->adType].push_back(billboard);
  }
}

void BaseAdCanvas::onChangeCamera(engine::Camera* camera) { mainCamera = camera ? camera : &engine::Camera::Main(); }

BaseAdCanvasObject* BaseAdCanvas::getAdsWithType(AdCanvasSize type, const AdCanvasPlace& place) {
  const auto model = std::ranges::find_if(AdsPrefabs, [type](const auto& each) { return each->adType == type; });
  // The limit holds for each size separately: with 15 in use, the next request gets none.
  if (model == AdsPrefabs.end() || listAdsUse[type].size() >= kMostInUse) return nullptr;
  Billboards& free = listAdsFree[type];
  // A clone is made only when nothing of this size is free, so the pool grows by one at a time.
  if (free.empty()) {
    free.emplace_back(&engine::Clone(**model, (*model)->object().parent()))->initAds(*this, textureDefault);
  }
  auto chosen = std::ranges::find_if(free, [](const auto& each) { return each->isLoaded(); });
  // A loaded billboard is preferred; failing that, the first free one goes out unloaded.
  if (chosen == free.end()) chosen = free.begin();
  // The entry is copied to the in-use list before the erase, which makes `chosen` invalid.
  BaseAdCanvasObject* billboard = listAdsUse[type].emplace_back(*chosen);
  free.erase(chosen);
  billboard->Place(place);
  return billboard;
}

void BaseAdCanvas::freeAd(BaseAdCanvasObject& billboard) {
  // A billboard that is not in use is left alone, so freeing it twice cannot put it in the free
  // list twice.
  if (std::erase_if(listAdsUse[billboard.adType], [&](const auto& each) { return each.get() == &billboard; }) == 0)
    return;
  listAdsFree[billboard.adType].emplace_back(&billboard);
  billboard.object().SetActive(false);
}

void BaseAdCanvas::freeAll() {
  // Each call to freeAd shortens the very list being emptied, hence the test for emptiness instead
  // of an iterator.
  for (const auto& [size, inUse] : listAdsUse)
    while (!inUse.empty()) freeAd(*inUse.front());
}

void OutsideAdCanvas::onShowCmpNative() { engine::LogInfo("vormsdk: adcv {} onShowCmpiOS", service); }

void OutsideAdCanvas::onCMPOK(const std::string& consent) {
  engine::LogInfo("vormsdk: adcv {} onCMPOK={}", service, consent);
  _gdprString = consent;
}

void OutsideAdCanvas::BeginLink() {
  stateClick = Tap::kPending;
  SetOpenAdsAllowed(false);
  CancelCall(kLinkTimer);
  // If no pause follows the tap within 3.5 real seconds, no link is taken to have opened, and
  // app-open ads are allowed again.
  CallLater(
      kLinkTimer, kLinkSeconds, [this] { AllowOpenAds("click but not openLink"); }, engine::Clock::kReal);
}

void OutsideAdCanvas::OnApplicationPause(bool paused) {
  if (stateClick == Tap::kNone) return;
  CancelCall(kLinkTimer);
  // On return the tap is over at once, but app-open ads stay held back for another 0.35 seconds.
  stateClick = paused ? Tap::kLinkOpened : Tap::kNone;
  if (!paused)
    CallLater(
        kLinkTimer, kReturnSeconds, [this] { AllowOpenAds("setFlag ads open"); }, engine::Clock::kReal);
}

void OutsideAdCanvas::AllowOpenAds(std::string_view reason) {
  engine::LogInfo("vormsdk: adcv {} {}", service, reason);
  stateClick = Tap::kNone;
  SetOpenAdsAllowed(true);
}

void GadsmeHelper::onclickGadsme() {
  FIRhelper::logEvent("Gadsme_onclick");
  // Only an odd setting goes further: the default 255 leaves 1, while 254 leaves 0 and ends after
  // the event is logged.
  if (engine::prefs::GetInt("cf_adcanvas_click", kEveryTapCounts) % 2 == 0) return;
  BeginLink();
  engine::LogInfo("vormsdk: adcv gadsme onclickGadsme Gadsme_clicking={0}", true);
}

BaseAdCanvasObject* AdTestHelper::genAd(AdCanvasSize type, const AdCanvasPlace& place) {
  BaseAdCanvasObject* billboard = getAdsWithType(type, place);
  if (billboard) billboard->object().SetLocalScale(1);
  return billboard;
}

void AdTestHelper::onUpdate() {
  for (const auto& [size, inUse] : listAdsUse)
    for (const auto& billboard : inUse) billboard->onUpdate();
}

}  // namespace vormeg::sdk
