/*
 * Hands out in-game ad billboards by asking several providers in turn, and supplies house images
 * from a stored text. Waking reads the house content, indexes the providers by type and subscribes
 * to consent events; starting then builds the rotation from the configured types, which needs that
 * index. GenAd walks the rotation until a provider returns a billboard, and FreeAd gives it back
 * to the helper it came from. Clicks, camera changes, frames and consent are passed on to all
 * providers, also those outside the rotation.
 */
#include "ads/canvas/ad_canvas_helper.h"

#include "ads/plugin/game_ads_helper_bridge.h"
#include "foundation/util/sdk_util.h"
#include "foundation/web/image_loader.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared =
    engine::prefs::DeclareEach({"adcanvas_6x5_idx", "cf_adcanvas_alshow", "cf_adcanvas_click", "cf_adcanvas_enable"},
                               engine::prefs::WholeNumber());
const bool kTextsDeclared =
    engine::prefs::DeclareEach({"adcanvas_v1_6x5", "cf_adcanvas_video", "cf_list_adcanvas"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;

const bool kRegistered = engine::Register<AdCanvasHelper>();

constexpr std::size_t kShortestConsent = 6;
constexpr std::string_view kCursorKey = "adcanvas_6x5_idx";

bool IsSwitchedOn() { return prefs::GetInt("cf_adcanvas_enable", 1) == 1; }

std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  // Pieces that are not numbers are skipped: "0,x,1" gives 0 and 1.
  for (const std::string& piece : engine::SplitSkippingEmpty(text, ","))
    if (const auto number = engine::ParseInt(piece)) numbers.push_back(*number);
  return numbers;
}

/// The entry at the cursor, which moves on round the list.
template <class T>
T& TakeInTurn(std::vector<T>& list, std::size_t& cursor) {
  // A cursor read from storage may lie beyond the list. With three entries, cursor 2 gives the
  // last and moves to 0, while cursor 5 gives the first and moves to 1. The list must not be
  // empty, as the remainder would divide by zero.
  if (cursor >= list.size()) cursor = 0;
  return list[std::exchange(cursor, (cursor + 1) % list.size())];
}

}  // namespace

void AdCanvasHelper::OnWake() {
  // A second helper removes its object and returns before it subscribes or wakes any provider.
  if (Instance()) return object().Destroy();
  FirstInstance::OnWake();
  ReadHouseContent();
  for (const auto& provider : listAdRes) {
    // Of two providers with the same type, the later one takes the turns.
    listAdUse[static_cast<int>(provider->TypeAdCanvas)] = provider;
    provider->onAwake(textureDefault);
  }
  GameAdsHelperBridge::CBRequestGDPR.Subscribe(this,
                                               [this](int kind, const std::string& text) { OnConsent(kind, text); });
}

void AdCanvasHelper::ReadHouseContent() {
  const std::string text = prefs::GetString("adcanvas_v1_6x5");
  if (!text.empty()) engine::LogInfo("vormsdk: adcv adcanvas_v1_6x5={}", text);
  // Entries are split at "#", and each holds image addresses, then an optional text after ";". So
  // "a,b;t#c" gives one entry with images a and b and text t, and one with image c and no text.
  for (const std::string& entry : engine::SplitSkippingEmpty(text, "#")) {
    const auto parts = engine::Split(entry, ";");
    TTWithTypeAdcanvas& content = dicDefault[AdCanvasSize::Size6x5];
    content.list.push_back({engine::SplitSkippingEmpty(parts[0], ","), parts.size() == 2 ? parts[1] : ""});
    content.idx = static_cast<std::size_t>(prefs::GetInt(kCursorKey));
  }
  // Without house content this is 0, whatever the preference says.
  cf_adcanvas_alshow = dicDefault.empty() ? 0 : prefs::GetInt("cf_adcanvas_alshow", 1);
}

void AdCanvasHelper::OnStart() {
  initListAdcanvas();
  for (const auto& provider : listAdRes) provider->onStart();
  isDeviceStrong = SdkUtil::isDevicesStrong();
  listVideo = Numbers(prefs::GetString("cf_adcanvas_video", "0,1"));
}

void AdCanvasHelper::initListAdcanvas() {
  const std::string text = prefs::GetString("cf_list_adcanvas", "0,1,0");
  engine::LogInfo("vormsdk: adcv initListAdcanvas={}", text);
  // Switched off, the rotation stays empty, and NextBillboard returns null.
  if (!IsSwitchedOn()) return;
  ListTypeAdUse = Numbers(text);
  // Repeated types stay and act as weights: "0,1,0" gives type 0 two turns in three. Types without
  // a provider are dropped, so that NextBillboard's lookup finds one for each turn.
  std::erase_if(ListTypeAdUse, [this](int type) { return !listAdUse.contains(type); });
  // Only an empty text brings in all providers; a text that names none of them leaves the rotation
  // empty.
  if (!text.empty()) return;
  for (const auto& provider : listAdRes) ListTypeAdUse.push_back(static_cast<int>(provider->TypeAdCanvas));
}

void AdCanvasHelper::OnFrame() {
  for (const auto& provider : listAdRes) provider->onUpdate();
}

BaseAdCanvasObject* AdCanvasHelper::GenAd(AdCanvasSize type, const AdCanvasPlace& place) {
  return Instance() && IsSwitchedOn() ? Instance()->NextBillboard(type, place) : nullptr;
}

BaseAdCanvasObject* AdCanvasHelper::NextBillboard(AdCanvasSize type, const AdCanvasPlace& place) {
  if (ListTypeAdUse.empty()) return nullptr;
  for (std::size_t tries = 0; tries < listAdUse.size(); ++tries) {
    // Drawn afresh for each try, and only for 6x5 requests. With the default "0,1", a strong
    // device asks for a video on every second draw; on others the video cursor stands still.
    const AdCanvasSize size = type == AdCanvasSize::Size6x5 && NextIsVideo() ? AdCanvasSize::Size4x3Video : type;
    if (auto* billboard = listAdUse[TakeInTurn(ListTypeAdUse, idxListUse)]->genAd(size, place)) return billboard;
  }
  return nullptr;
}

bool AdCanvasHelper::NextIsVideo() {
  return isDeviceStrong && !listVideo.empty() && TakeInTurn(listVideo, idxVideo) == 1;
}

void AdCanvasHelper::FreeAd(BaseAdCanvasObject* billboard) {
  if (Instance() && billboard) billboard->adCanvasHelper->freeAd(*billboard);
}

void AdCanvasHelper::FreeAll() {
  if (!Instance()) return;
  for (const auto& provider : Instance()->listAdRes) provider->freeAll();
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
  const auto manager = Instance();
  if (!manager) return;
  engine::LogInfo("vormsdk: adcv initClick isClick={0} lenghtRay={1}", isClick, lenghtRay);
  // The preference can only forbid clicks, not enable them against the caller. When they are off,
  // the earlier ray length and ignored name stay as they were.
  manager->isEnableClick = isClick && prefs::GetInt("cf_adcanvas_click", 1) > 0;
  if (manager->isEnableClick) {
    engine::LogInfo("vormsdk: adcv initClick 2 isClick={0} lenghtRay={1}", isClick, lenghtRay);
    manager->lenghtRayClick = lenghtRay;
    manager->nameUiObIgnore = nameUiIgnore;
  }
  for (const auto& provider : manager->listAdRes) provider->initClick(manager->isEnableClick);
}

void AdCanvasHelper::OnChangeCamera(engine::Camera* camera) {
  if (!Instance()) return;
  for (const auto& provider : Instance()->listAdRes) provider->onChangeCamera(camera);
}

// Returns the next house entry at once, while its images load. The callback runs for each image as
// it arrives, so the returned entry may still lack textures.
const TTAdCanvas* AdCanvasHelper::getTTDefault(AdCanvasSize size, const onHouseTexture& cb) {
  const auto manager = Instance();
  if (!manager || !manager->dicDefault.contains(size)) return nullptr;
  TTWithTypeAdcanvas& content = manager->dicDefault[size];
  engine::LogInfo("vormsdk: adcv getTTDefault idx={}", content.idx);
  TTAdCanvas& entry = TakeInTurn(content.list, content.idx);
  // Saved on each turn, so that the next run goes on from here.
  prefs::SetInt(kCursorKey, static_cast<int>(content.idx));
  for (const std::string& url : entry.urlImgs) {
    engine::LogInfo("vormsdk: adcv getTTDefault url={}", url);
    // The entry is captured by reference, so the list must not be changed while images are
    // loading.
    ImageLoader::LoadImageSprite(url, 0, 0, engine::Owned(manager, [&entry, url, cb](engine::Sprite texture) {
                                   entry.textures[url] = texture;
                                   engine::Call(cb, entry, texture);
                                 }));
  }
  return &entry;
}

void AdCanvasHelper::OnConsent(int kind, const std::string& text) {
  if (kind == GameAdsHelperBridge::kFormShown) {
    prefs::SetInt("mem_show_CMP", 1);
    // The note that the form was shown is stored before the providers hear of it; the consent text
    // below follows the same order.
    for (const auto& provider : listAdRes) provider->onShowCmpNative();
  } else if (kind == GameAdsHelperBridge::kFormResult && text.size() >= kShortestConsent) {
    prefs::SetString("mem_iab_tcv2", text);
    for (const auto& provider : listAdRes) provider->onCMPOK(text);
  }
}

}  // namespace vormeg::sdk
