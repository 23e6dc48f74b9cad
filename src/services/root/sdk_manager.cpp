/*
 * Runs the root object of the services from launch to frame loop. OnWake restores the stored state
 * and finds out whether a new day has begun; OnStart relies on both when it reports retention and
 * ends a level left open by the last run. Each frame then adds to the playing time and moves on
 * the first-ad wait, its announcement, the recovery of the time scale and the overlay countdown.
 * The list of promoted games lives here as well and is kept in the preferences as one text.
 */
#include "services/root/sdk_manager.h"

#include <algorithm>

#include "foundation/prefs/game_res.h"
#include "foundation/seam.h"
#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "platform/core/saturating.h"
#include "platform/draw/font.h"
#include "platform/outside/device_plugin.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"
#include "platform/window/window.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"
#include "services/attribution/adjust_helper.h"
#include "services/prompts/local_notifications.h"
#include "services/root/splash_loading_ctr.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach(
    {"is_unload_when_lowmem", "mem_day_4new", "mem_gl_count_play", "mem_mediatype", "mem_month_4new", "mem_status_play",
     "mem_tot_tim_gpla", "mem_ver_app_ins", "mem_year_4new"},
    engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach(
    {"mem_mediacampain", "my_more_game_btmore_mem", "my_more_game_data_mem"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;

const bool kRegistered = engine::Register<SDKManager>();
/// Retention is reported once in a run of the game.
bool isLogRetenrion = false;
// The flag lies outside the object and would otherwise keep its value after the scene is cleared.
const bool kCleared = engine::Scene::WhenCleared([] { isLogRetenrion = false; });
const engine::Setting<std::string> kTestDevices{
    "device.testIds", "Devices whose purchases stay out of the analytics, separated by commas."};

constexpr float kSplashSeconds = 3, kShortestSplashSeconds = 2;
constexpr float kLoginDelay = 2.05f, kResendDelay = 5;
// A scale below this counts as stopped, which spares an exact comparison with 0.
constexpr float kStoppedScale = 0.00001f;

/// Whether today is later than the last day seen, which it then becomes.
bool BeginsNewDay() {
  const engine::DateTime now = engine::wall_clock::LocalNow();
  const std::array seen{prefs::GetInt("mem_year_4new", -1), prefs::GetInt("mem_month_4new", -1),
                        prefs::GetInt("mem_day_4new", -1)};
  // Arrays compare by year, then month, then day, so 31 December comes before 1 January of the
  // next year. A clock that was set back begins no new day, and the -1 fallbacks make the first
  // run one.
  if (seen >= std::array{now.Year(), now.Month(), now.Day()}) return false;
  engine::LogInfo("vormsdk: SdkManager new day");
  prefs::SetInt("mem_year_4new", now.Year());
  prefs::SetInt("mem_month_4new", now.Month());
  prefs::SetInt("mem_day_4new", now.Day());
  return true;
}

// Null stands for no replacement. Describe admits only the two names, so anything but "bold" here
// is "regular".
const engine::Font* FontNamed(std::string_view name) {
  if (name.empty()) return nullptr;
  return name == "bold" ? &engine::Font::Bold() : &engine::Font::Regular();
}

}  // namespace

void SDKManager::Describe(engine::Fields& fields) {
  fields("isShowSplashLoading", isShowSplashLoading)("isDisableLog", isDisableLog);
  fields("canvasUpdate", canvasUpdate)("CanvasLoading", CanvasLoading)("PopupShowFirstAds", PopupShowFirstAds);
  fields("fontReplace", fontReplace)("fontSize", fontSize)("lineSpacing", lineSpacing);
  if (!fontReplace.empty() && fontReplace != "bold" && fontReplace != "regular")
    fields.Fail("fontReplace is bold or regular");
}

void SDKManager::OnWake() {
  if (isDisableLog) engine::SetPrintedLogLevel(engine::LogLevel::kError);
  // A second manager removes itself before CountLaunch, so reloading its scene does not count as
  // another launch.
  if (Instance()) return object().Destroy();
  FirstInstance::OnWake();
  CountLaunch();
  mediaType = static_cast<MediaSourceType>(prefs::GetInt("mem_mediatype", static_cast<int>(MediaSourceType::UnKnown)));
  mediaCampain = prefs::GetString("mem_mediacampain");
  totalTimePlayGame = prefs::GetInt("mem_tot_tim_gpla");
  GameRes::transLevelOld2New();
  flagNewDay = BeginsNewDay();
  // Still 1 when the last run ended in the middle of a level; OnStart then closes that level.
  statusCheckFollowPlay = prefs::GetInt("mem_status_play");
  // The lambda holds its own copy of the font settings, so it does not depend on this object's
  // lifetime.
  Seam::Get().replacementFont = [font = ReplacementFont{FontNamed(fontReplace), fontSize, lineSpacing}] {
    return font;
  };
  engine::Window::LowMemory().Subscribe(this, [this] { OnLowMemory(); });
}

void SDKManager::CountLaunch() {
  // Stays at the largest int instead of overflowing.
  counSessionGame = engine::SaturatedSum(prefs::GetInt("mem_gl_count_play"), 1);
  prefs::SetInt("mem_gl_count_play", counSessionGame);
  // Written on the first launch only, so later updates leave the installed version as it was.
  if (counSessionGame == 1) prefs::SetInt("mem_ver_app_ins", AppConfig::verapp);
  engine::LogInfo("vormsdk: ver app install={}", prefs::GetInt("mem_ver_app_ins", -1));
}

void SDKManager::OnStart() {
  engine::LogInfo("vormsdk: deviceid={}", engine::DevicePlugin::Get().DeviceId());
  // Comes before the splash branch, because onSplashFinishLoding may show the ad at once and end
  // the wait itself.
  DecideFirstAdWait();
  if (isShowSplashLoading) {
    splashLoadingCtr = &engine::Prefab::Load("Popup/PopupSplashLoading").Instantiate<SplashLoadingCtr>(CanvasLoading);
    splashLoadingCtr->showLoading(kSplashSeconds, 0, kShortestSplashSeconds);
  } else {
    // Without a splash its finishing step is still needed: it raises the event and tries the first
    // ad.
    onSplashFinishLoding();
  }
  StartRoutine(ReportLogin());
  // The stored list has to be loaded before downMoreGame can fetch what belongs to it.
  loadMoreGame();
  downMoreGame();
  // The flag is exchanged only on a new day, and a later manager in the same run then finds it
  // set.
  if (flagNewDay && !std::exchange(isLogRetenrion, true)) AdjustHelper::LogEvent(AdjustEventName::Retention);
  StartRoutine(HandOverNotifications());
  if (statusCheckFollowPlay == 1) onEndGame(Myapi::LevelPassStatus::EndOther, "terminate");
}

// Waits in real seconds, so a game frozen for an ad does not delay the reports. Stored logs are
// pushed 7.05 seconds after the start.
engine::Routine SDKManager::ReportLogin() {
  co_await engine::RealSeconds(kLoginDelay);
  Myapi::LogEventApi::Instance().logLogin();
  co_await engine::RealSeconds(kResendDelay);
  Myapi::LogEventApi::Instance().pushMemLog();
}

void SDKManager::OnFrame() {
  // Only an open level that is neither stopped nor held gains time. Real time is added, so slow
  // motion counts in full.
  if (statusCheckFollowPlay == 1 && engine::Time::Scale() >= kStoppedScale && !engine::Time::IsHeld())
    duarationPlayLv += engine::Time::RealDelta();
  WaitForFirstAd();
  CountDownAnnouncement();
  RecoverTimeScale();
  // Hides the overlay on the frame where the count reaches 0. A count that is already 0 does
  // nothing, which leaves the common overlay up.
  if (isShowWaitShowfull >= 1 && --isShowWaitShowfull == 0) HideWait();
}

void SDKManager::OnApplicationPause(bool paused) {
  engine::LogInfo("vormsdk: OnApplicationPause={}", paused);
  // Happens on pausing and on resuming alike.
  closeWaitShowFull();
}

void SDKManager::OnLowMemory() {
  FIRhelper::logEvent("app_low_mem");
  // The event above is sent in any case; pictures are unloaded only when the setting is 1.
  if (prefs::GetInt("is_unload_when_lowmem") == 1) engine::Window::UnloadUnusedPictures();
}

bool SDKManager::isDeviceTest() const {
  // Ids must match in full. Empty parts are skipped, so a stray comma cannot match a device
  // without an id.
  return std::ranges::count(engine::SplitSkippingEmpty(kTestDevices.Get(), ","),
                            engine::DevicePlugin::Get().DeviceId()) > 0;
}

void SDKManager::Screenshot(TakeScreenShootCallback cb) { StartRoutine(TakeScreenshot(std::move(cb))); }

// Takes the callback by value, since the routine goes on after Screenshot has returned.
engine::Routine SDKManager::TakeScreenshot(TakeScreenShootCallback cb) {
  co_await engine::NextFrame();
  engine::Call(cb, engine::Window::CaptureScreen());
}

void SDKManager::loadMoreGame() {
  for (const std::string& text : engine::Split(prefs::GetString("my_more_game_data_mem"), ";")) {
    // A text that cannot be read is skipped and the rest still load. Entries are appended, so a
    // second call would double the list.
    if (MoreGameOb game; game.fromString(text)) listMoreGame.push_back(std::move(game));
  }
}

void SDKManager::downMoreGame() const {
  const auto prefetch = [](const std::string& url) {
    // The bitmap is ignored, as nothing is drawn at this point.
    ImageLoader::loadImageTexture(url, kPromoPictureSize, kPromoPictureSize, [](const engine::Bitmap&) {});
  };
  if (const std::string button = prefs::GetString("my_more_game_btmore_mem"); button.size() >= kShortestAddress)
    prefetch(button);
  for (const MoreGameOb& game : listMoreGame) {
    // isStatic is tested first, so a game with both flags has its playAbleAds fetched as a
    // picture, not as text.
    if (game.isStatic == 1) {
      DownLoadUtil::downloadImg(game.playAbleAds);
    } else if (game.playOnClient == 1) {
      DownLoadUtil::downloadText(game.playAbleAds);
    }
    prefetch(game.icon);
  }
}

void SDKManager::saveMoreGame() const {
  std::vector<std::string> texts;
  for (const MoreGameOb& game : listMoreGame) texts.push_back(game.ToString());
  // loadMoreGame splits at the same semicolon, so a game's text must not contain one.
  prefs::SetString("my_more_game_data_mem", engine::Join(texts, ";"));
}

}  // namespace vormeg::sdk
