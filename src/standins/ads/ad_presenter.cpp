/*
 * Plays full-screen test ads, one at a time, and makes and places the banner views. Present waits
 * out the latency through Answer, then Open takes over the screen, the sound and the application's
 * pause. OnFrame counts real time up to the format's length and grants the reward there, and Close
 * gives everything back before it reports the dismissal. While `current` is set an ad is up, and
 * the timing and closing rules read the format from it.
 */
#include "standins/ads/ad_presenter.h"

#include <algorithm>
#include <cmath>

#include "foundation/text/ui_extensions.h"
#include "platform/audio/mixer.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using Format = AdPresenter::Format;

const bool kRegistered = engine::Register<AdPresenter>();
/// How long the bar takes to slide from one second's mark to the next.
constexpr float kBarSlideSeconds = 0.25f;
const engine::Setting<float> kLatency{"ads.latency", "Seconds before a test ad network answers."};
const engine::Setting<std::string> kNoFill{"ads.noFill", "Ad units that get no test ad, joined by commas; * for all."};
const engine::Setting<std::string> kOutcome{
    "ads.outcome", "What becomes of a test ad's show.", {"show", "fail", "silent"}};

const char* TitleKey(Format format) {
  constexpr const char* kKeys[] = {"standin_ad_interstitial", "standin_ad_rewarded", "standin_ad_open",
                                   "standin_ad_consent"};
  return kKeys[static_cast<int>(format)];
}

}  // namespace

void AdPresenter::Describe(engine::Fields& fields) {
  fields("view", view)("banner", banner)("title", title)("note", note)("status", status)("progress", progress);
  fields("closeButton", closeButton)("closableSeconds", closableSeconds)("rewardSeconds", rewardSeconds);
}

void AdPresenter::Listen(engine::Messages& messages) {
  messages("Close", [this] { Close(); });
}

// An empty unit never fills. With "a,b" in the setting, unit "c" fills and "a" does not, while a
// "*" anywhere in the list stops them all.
bool AdPresenter::Fills(const std::string& unit) {
  const auto unfilled = engine::SplitSkippingEmpty(kNoFill.Get(), ",");
  return !unit.empty() && std::ranges::none_of(unfilled, [&](const auto& each) { return each == unit || each == "*"; });
}

// Even a latency of 0 waits one frame, which keeps the answer out of the caller's stack. The real
// clock is needed because an open ad holds game time.
void AdPresenter::Answer(engine::Action answer) {
  CallLater("Answer", std::max(kLatency.Get(), engine::kFrameSeconds), std::move(answer), engine::Clock::kReal);
}

void AdPresenter::Present(Show show) {
  // A silent show calls none of its callbacks, not even `failed`.
  if (kOutcome.Get() == "silent") return;
  Answer([this, show = std::move(show)] {
    // This is tested when the answer is due, not when Present is called. Of two shows requested
    // within the latency, the first opens and the second fails.
    if (current || kOutcome.Get() == "fail") return engine::Call(show.failed);
    Open(show);
  });
}

void AdPresenter::Open(Show show) {
  // Set before the application is paused below, so that IsBusy is already true for whoever handles
  // the pause.
  current = std::move(show);
  elapsed = 0;
  hold.emplace();
  engine::Mixer::Pause();
  view->SetActive(true);
  sdk::UIExtensions::SetText(title, TitleKey(current->format));
  sdk::UIExtensions::SetText(note, current->format == Format::kConsent ? "standin_ad_consent_note" : "standin_ad_note");
  Refresh();
  engine::Scene::SendMessage("GameAdsHelperBridge", "gameIsResignActive");
  engine::Scene::SetApplicationPaused(true);
  engine::Call(current->shown);
}

// Needs `current`. App-open and consent screens have length 0, so they can be closed at once.
float AdPresenter::Length() const {
  if (current->format == Format::kRewarded) return rewardSeconds;
  return current->format == Format::kInterstitial ? closableSeconds : 0;
}

// A rewarded ad can be closed at any moment. Closing it early forfeits the reward, since OnFrame
// grants that only at full length.
bool AdPresenter::IsClosable() const { return current->format == Format::kRewarded || elapsed >= Length(); }

void AdPresenter::OnFrame() {
  // Once the length is reached no later frame gets past this line, so `rewarded` is called at most
  // once for each show.
  if (!current || elapsed >= Length()) return;
  elapsed += engine::Time::RealDelta();
  Refresh();
  if (elapsed >= Length()) engine::Call(current->rewarded);
}

void AdPresenter::Refresh() {
  const bool isRewarded = current->format == Format::kRewarded;
  // Rounded up, so the count reaches 0 only at the end. In a 5-second ad, 1.2 seconds in, 3.8
  // becomes 4 seconds left and the mark is (5 - 4) / 5 = 0.2.
  const int secondsLeft = static_cast<int>(std::ceil(Length() - elapsed));
  // The bar moves by the same whole seconds as the count, so that it is full only when the count is done. It slides
  // up to each second's mark in a moment rather than jumping, and never past it.
  const float mark =
      secondsLeft > 0 ? std::clamp((Length() - static_cast<float>(secondsLeft)) / Length(), 0.f, 1.f) : 1;
  // For a length of 5 the divisor is 1.25, so the bar gains 0.8 a second and covers one mark of
  // 0.2 in a quarter of a second.
  const float slide = engine::Time::RealDelta() / (kBarSlideSeconds * std::max(Length(), 1.f));
  // At elapsed 0 the bar jumps to its mark, or it would start from where the previous ad left it.
  progress->fillAmount = elapsed == 0 || secondsLeft <= 0 ? mark : std::min(mark, progress->fillAmount + slide);
  closeButton->object().SetActive(IsClosable());
  const char* waiting = isRewarded ? "standin_ad_reward_in" : "standin_ad_close_in";
  const char* done = isRewarded ? "standin_ad_earned" : "standin_ad_closable";
  sdk::UIExtensions::SetText(status, secondsLeft > 0 ? waiting : done, sdk::StateCapText::None, sdk::FormatText::F_Int,
                             secondsLeft);
}

void AdPresenter::Close() {
  if (!current || !IsClosable()) return;
  // `current` is emptied before anyone is told. During the resume `isResuming` keeps IsBusy true
  // in its place, and by the time `dismissed` runs the presenter is free again.
  const Show ended = *std::exchange(current, std::nullopt);
  view->SetActive(false);
  hold.reset();
  engine::Mixer::Resume();
  isResuming = true;
  engine::Scene::SetApplicationPaused(false);
  isResuming = false;
  engine::Scene::SendMessage("GameAdsHelperBridge", "gameIsBecomeActive");
  engine::Call(ended.dismissed);
}

void AdPresenter::OnDestroy() {
  // Close will not run for an ad that is still up, and the sound would stay paused.
  if (current) engine::Mixer::Resume();
}

engine::Object& AdPresenter::MakeBanner() {
  engine::Object& made = engine::Clone(*banner, banner->parent());
  made.SetActive(false);
  return made;
}

void AdPresenter::PlaceBanner(engine::Object& placed, bool atTop, float shift) {
  engine::Rect rect = *placed.rect();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, atTop ? 1.f : 0.f};
  rect.offset = {shift, 0};
  placed.SetRect(rect);
}

}  // namespace quillmar
