/*
 * Takes a screen through being shown, sent to the background and finished, and keeps the
 * ScreenManager's current screen and stack in step. Show hides the current screen, puts this one
 * on top and ends in OnShowFinish; Finish hides a shown screen and ends in Destroy, which takes it
 * off the stack and shows the one below. Where a clip plays, the ending is a named delayed call,
 * so that the opposite step can cancel it. isCallShow marks a show that no Hide or Finish has
 * answered yet.
 */
#include "foundation/screens/base_screen.h"

#include "foundation/screens/screen_manager.h"
#include "platform/tween/animation.h"

namespace GamePlugins {
namespace {

using engine::Clock;

const bool kRegistered = engine::Register<BaseScreen>();

constexpr float kSettleSeconds = 0.1f;
constexpr float kFlowCheckSeconds = 0.5f;
constexpr int kStepsToFirstFrame = 3;  // wake, enable, start
constexpr std::string_view kShowFinishCall = "OnShowFinish";
constexpr std::string_view kHideFinishCall = "OnHideFinish";

}  // namespace

void BaseScreen::Describe(engine::Fields& fields) {
  fields("showAnimationClip", showAnimationClip)("hideAnimationClip", hideAnimationClip)("isCache", isCache);
}

void BaseScreen::OnWake() { ++flagCheckFollow; }

void BaseScreen::OnEnable() {
  screenStatusInLifecycle = ScreenStatus::Foreground;
  ++flagCheckFollow;
}

void BaseScreen::OnStart() {
  ++flagCheckFollow;
  checkFlowScreen();
  // Show, Hide and Finish each change one of these two values, so the test holds only for a screen
  // on which none of them has been called.
  if (!isCallShow && screenStatus == ScreenStatus::Foreground) Show();
}

void BaseScreen::OnDisable() { screenStatusInLifecycle = ScreenStatus::Background; }

void BaseScreen::checkFlowScreen() const {
  // A screen that was covered before its first frame has not had its three steps yet.
  if (flagCheckFollow >= kStepsToFirstFrame || !isLive()) return;
  // If an override leaves out the base OnWake, for example, the first start gets here with a count
  // of 2 instead of 3.
  throw std::logic_error(
      "the screen flow is incorrect: overrides of OnWake, OnEnable and OnStart must call the base steps");
}

void BaseScreen::Show(bool isAni, engine::Action showCompletedCallback, engine::Action hideCompletedCallback) {
  Log("show");
  const auto manager = ScreenManager::Instance();
  // isAniHide is left from this screen's last hide, so one that went away with its clip returns
  // with its show clip even if isAni is false. It is read before pushCurrScreenToBg, which may
  // hide this same screen and change it.
  const bool animates = isAni || isAniHide;
  // The current screen may be this one, so its own state is set afterwards.
  if (!manager->screenStacks.empty()) pushCurrScreenToBg();
  // A hide still waiting for its clip would otherwise end later and deactivate or destroy the
  // screen that is now being shown.
  CancelCall(kHideFinishCall);
  isCallShow = true;
  isAniShow = animates;
  screenStatus = ScreenStatus::Foreground;
  onShown = std::move(showCompletedCallback);
  onHidden = std::move(hideCompletedCallback);
  manager->current = this;
  manager->screenStacks.Push(this);
  object().SetAsLastSibling();
  object().SetActive(true);
  if (isCallShow) AnimateShow(isAniShow, kSettleSeconds);  // unless its enable step has shown another screen
}

void BaseScreen::pushCurrScreenToBg() {
  Log("pushCurrScreenToBg");
  if (BaseScreen* current = ScreenManager::Instance()->current) current->Hide();
}

void BaseScreen::AnimateShow(bool isAni, float extraSeconds) {
  // Without a clip or an Animation component the show finishes within this call.
  if (!isAni || !CanPlay(showAnimationClip)) return OnShowFinish();
  // Counted in real time, so the show also ends while game time is stopped. From Show, a clip of
  // 0.5 seconds finishes after 0.6.
  CallLater(
      kShowFinishCall, showAnimationClip.length() + extraSeconds, [this] { OnShowFinish(); }, Clock::kReal);
  object().Require<engine::Animation>().Play(showAnimationClip);
}

void BaseScreen::GotoForeground() {
  Log("GotoForeground");
  // Without a playable clip nothing happens, and OnShowFinish does not run again.
  if (CanPlay(showAnimationClip)) AnimateShow(true, 0);
}

void BaseScreen::OnShowFinish() {
  onEnableControl();
  engine::Call(onShown);
  // Checks again later, because an override of OnStart that skips the base step also skips the
  // check made there.
  CallLater("checkFlowScreen", kFlowCheckSeconds, [this] { checkFlowScreen(); });
}

void BaseScreen::Hide() {
  Log("hide");
  screenStatus = ScreenStatus::Background;
  onHidden = nullptr;
  onDisableControl();
  // The exchange stands first so that isCallShow is cleared in every case, which also stops a Show
  // whose enable step led here from animating. The second test lets a screen that is active
  // without a Show be hidden too.
  if (std::exchange(isCallShow, false) || object().activeInScene()) AnimateHide(&BaseScreen::gotoBackground);
}

void BaseScreen::Finish(bool, engine::Action hideCompletedCallback) {
  Log("finish");
  screenStatus = ScreenStatus::Destroy;
  onHidden = std::move(hideCompletedCallback);
  onDisableControl();
  if (std::exchange(isCallShow, false)) AnimateHide(&BaseScreen::Destroy);
}

void BaseScreen::AnimateHide(void (BaseScreen::*then)()) {
  // A show still waiting for its clip would otherwise reach OnShowFinish and switch the controls
  // back on during the hide.
  CancelCall(kShowFinishCall);
  isAniHide = isAniShow && CanPlay(hideAnimationClip);
  if (isAniHide) object().Require<engine::Animation>().Play(hideAnimationClip);
  // With the time scale at 0 the clip is not waited for, and the ending runs at once, as it does
  // without a clip.
  if (!isAniHide || engine::Time::Scale() == 0) return (this->*then)();
  CallLater(
      kHideFinishCall, hideAnimationClip.length(), [this, then] { (this->*then)(); }, Clock::kReal);
}

void BaseScreen::gotoBackground() {
  Log("gotoBackground");
  object().SetActive(false);
  engine::Call(onHidden);
}

void BaseScreen::Destroy() {
  Log("Destroy");
  const auto manager = ScreenManager::Instance();
  // Must come before Top is asked, or this screen would find itself as the one below.
  manager->screenStacks.Remove(this);
  if (manager->current == this) {
    // Cleared before the next Show, which hides the current screen and would otherwise call Hide
    // on this one.
    manager->current = nullptr;
    if (BaseScreen* below = manager->screenStacks.Top()) below->Show();
  }
  if (isCache) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
  engine::Call(onHidden);
}

void BaseScreen::onEnableControl() { engine::LogInfo("vormsdk: onEnableControl of {}", object().name()); }
void BaseScreen::onDisableControl() { engine::LogInfo("vormsdk: onDisableControl of {}", object().name()); }

void BaseScreen::ChangeSortOrder(int newSortOrder) {
  if (newSortOrder != -1) object().SetSiblingIndex(newSortOrder);
}

bool BaseScreen::CanPlay(const engine::Clip& clip) const { return clip && object().Get<engine::Animation>(); }

void BaseScreen::Log(std::string_view step) const { engine::LogInfo("vormsdk: screen {} {}", step, object().name()); }

}  // namespace GamePlugins
