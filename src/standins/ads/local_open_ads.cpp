/*
 * Decides when an app-open ad is due and whether the plugin or the game shows it, and stands in
 * for the consent form. OnWake counts the launch, configAppOpenAd sets the conditions, and a
 * return from pause checks both before anything shows. Outcomes reach the game as scene messages.
 */
#include "standins/ads/local_open_ads.h"

#include "platform/core/saturating.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"standin_ad_launches"}, engine::prefs::WholeNumber());

const bool kRegistered = engine::Register<LocalOpenAds>();

constexpr std::string_view kLaunchKey = "standin_ad_launches";
constexpr std::int64_t kMillisPerSecond = 1000;

void Tell(std::string_view message, const std::string& text = {}) {
  engine::Scene::SendMessage("GameAdsHelperBridge", message, text);
}

}  // namespace

void LocalOpenAds::OnWake() {
  launch = engine::SaturatedSum(engine::prefs::GetInt(kLaunchKey), 1);
  engine::prefs::SetInt(kLaunchKey, launch);
}

void LocalOpenAds::configAppOpenAd(int typeShow, int showAtOpen, int, int deltaTimeShow, const std::string& aid) {
  type = typeShow;
  firstLaunch = showAtOpen;
  gapSeconds = deltaTimeShow;
  unit = aid;
}

// With showAtOpen 3, launches 1 and 2 show nothing and the third is the first that may. Zero, also
// the value before configuration, keeps the ads off.
bool LocalOpenAds::IsSwitchedOn() const { return firstLaunch > 0 && launch >= firstLaunch && isAllowed && !isRemoved; }

bool LocalOpenAds::isOpenAdLoaded() const { return IsSwitchedOn() && AdPresenter::Fills(unit); }

void LocalOpenAds::showAppOpenAd(bool isShowFirst) {
  if (!isOpenAdLoaded()) return;
  lastShowMillis = engine::wall_clock::UnixMilliseconds();
  AdPresenter::Show show{AdPresenter::Format::kAppOpen};
  show.shown = [isShowFirst] {
    if (isShowFirst) Tell("onShowOpenNative", "onFirstAdOpen");
    Tell("onOpenAdPaidEvent", "1;USD;1000");
  };
  show.dismissed = [] { Tell("onShowOpenNative", "onAdClose"); };
  presenter().Present(std::move(show));
}

void LocalOpenAds::OnApplicationPause(bool paused) {
  // While the presenter is busy, the pause and the return are both ignored, so the game gets no
  // message and no further ad starts.
  if (presenter().IsBusy()) return;
  Tell(paused ? "gameIsResignActive" : "gameIsBecomeActive");
  const std::int64_t now = engine::wall_clock::UnixMilliseconds();
  // With a gap of 30, a return 29,999 ms after the last show is passed over and one at 30,000 ms
  // goes on. Before the first show there is no gap to wait for.
  if (paused || !IsSwitchedOn() || (lastShowMillis && now - *lastShowMillis < gapSeconds * kMillisPerSecond)) return;
  // The time is noted before the type is looked at, so ads left to the game count towards the gap
  // too.
  lastShowMillis = now;
  if (type == kGames || type == kGamesElseOwn) return Tell("showOpenAd");
  if (type == kOwnElseGames && !isOpenAdLoaded()) return Tell("showOpenAdsRe");
  showAppOpenAd(false);
}

void LocalOpenAds::ShowconsentCMP(bool) {
  AdPresenter::Show show{AdPresenter::Format::kConsent};
  show.shown = [] { Tell("AndroidCBOnShowCMP"); };
  show.dismissed = [] { Tell("AndroidCBCMP", "stand-in-consent"); };
  presenter().Present(std::move(show));
}

}  // namespace quillmar
