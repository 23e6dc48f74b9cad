/*
 * Takes a popup from being shown, through its clips, to leaving the stack. Show puts it on the
 * manager's stack and starts the show clip, at once or after a wait for the popups it displaces.
 * Hide and JustHide lead through AnimateHide to Destroy, which takes it off the stack and runs the
 * hide callback. The `showed` flag tells an open popup from one that is hiding, and the delayed
 * calls have names so that a later step can cancel them.
 */
#include "foundation/popups/base_popup.h"

#include <algorithm>

#include "foundation/popups/popup_manager.h"
#include "foundation/screens/screen_manager.h"
#include "foundation/seam.h"
#include "platform/tween/animation.h"
#include "platform/ui/canvas.h"

namespace GamePlugins {
namespace {

using engine::Clock;

const bool kRegistered = engine::Register<BasePopup>();

constexpr float kSettleSeconds = 0.1f;
constexpr std::string_view kShowCall = "AnimateShow";
constexpr std::string_view kShowFinishCall = "OnShowFinish";
constexpr std::string_view kDestroyCall = "Destroy";

// Without an Animation the result is empty even if a clip was authored, because nothing could play
// it. Otherwise the authored clip wins over the one at the usual index, 0 for showing and 1 for
// hiding.
engine::Clip Playable(const engine::Object& popup, const engine::Clip& authored, std::size_t usualIndex) {
  const auto* animation = popup.Get<engine::Animation>();
  if (!animation) return {};
  return authored ? authored : animation->ClipAt(usualIndex);
}

}  // namespace

void BasePopup::Describe(engine::Fields& fields) {
  fields("showAnimationClip", showAnimationClip)("hideAnimationClip", hideAnimationClip);
  fields("isCache", isCache)("usingDefaultTransparent", usingDefaultTransparent);
  fields("coversBeneath", coversBeneath)("fadesWhenCovered", fadesWhenCovered);
}

void BasePopup::Apply(engine::CanvasState& state) const {
  if (enabled()) state.tint.a *= uncovered;
}

// The clamp absorbs the last uneven step: 0.95 plus 0.1 ends at 1.
void BasePopup::EaseCover(float step) { uncovered = std::clamp(uncovered + step, 0.f, 1.f); }

void BasePopup::Listen(engine::Messages& messages) {
  messages("OnCloseClick", [this] { OnCloseClick(); });
}

BasePopup* BasePopup::Show(engine::Action showCompletedCallback, engine::Action hideCompletedCallback, bool overlay,
                           bool) {
  Log("Show");
  const auto& popups = PopupManager::Instance()->popupStacks;
  // Must come before the push below, after which the stack is no longer empty.
  if (const auto screens = ScreenManager::CheckInstance(); screens && popups.empty()) screens->showPopup();
  if (showed) {
    Reshow();
    return this;
  }
  // A popup still playing its hide clip has `showed` false and so gets here; its pending Destroy
  // would otherwise take it away again after this show.
  CancelCall(kDestroyCall);
  onShown = std::move(showCompletedCallback);
  onHidden = std::move(hideCompletedCallback);
  showed = true;
  uncovered = 1;
  Group().interactable = true;
  MoveElementToTopStack();
  if (const float wait = overlay ? 0 : ForceHideAllCurrent(); wait > 0) {
    Group().alpha = 0;  // unseen but still active, so that the caller can fill it
    CallLater(
        kShowCall, wait, [this] { AnimateShow(); }, Clock::kReal);
  } else {
    AnimateShow();
  }
  return this;
}

void BasePopup::Reshow() {
  Log("Reshow");
  MoveElementToTopStack();
  // While the delayed first show is pending, AnimateShow will play the clip itself. A popup
  // without a show clip is only moved to the top.
  if (ShowClip() && !IsCallPending(kShowCall)) PlayShowClip(0);
}

void BasePopup::MoveElementToTopStack() {
  const auto manager = PopupManager::Instance();
  manager->popupStacks.Push(this);
  object().SetAsLastSibling();
  manager->PlaceBackdrop();
}

// This popup stays on the stack meanwhile, so the screen's controls do not come back when the others go at once.
float BasePopup::ForceHideAllCurrent() {
  Log("ForceHideAllCurrent");
  auto& popups = PopupManager::Instance()->popupStacks;
  float wait = 0;
  // A copy, because the loop removes popups from the stack while it walks from the top down.
  const std::vector<BasePopup*> open = popups.Items();
  for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
    if (*popup == this) continue;
    popups.Remove(*popup);
    // The lengths add up, so hide clips of 0.2 and 0.3 seconds make a wait of 0.5.
    wait += (*popup)->HideClip().length();
    (*popup)->Hide();
  }
  return wait;
}

void BasePopup::AnimateShow() {
  Group().alpha = 1;
  object().SetActive(true);
  if (!showed) return;  // it closed itself on being enabled
  if (ShowClip()) {
    PlayShowClip(kSettleSeconds);
  } else {
    OnShowFinish();
  }
}

void BasePopup::PlayShowClip(float extraSeconds) {
  // A replay restarts the wait, so that the finish of the earlier run does not come in the middle
  // of this one.
  CancelCall(kShowFinishCall);
  CallLater(
      kShowFinishCall, ShowClip().length() + extraSeconds, [this] { OnShowFinish(); }, Clock::kReal);
  object().Require<engine::Animation>().Play(ShowClip());
}

void BasePopup::OnShowFinish() { engine::Call(onShown); }

void BasePopup::OnCloseClick() {
  sdk::Seam::Get().playClickSound();
  Hide();
}

void BasePopup::Hide(engine::Action hideCompletedCallback, bool) {
  // Set before JustHide, which may reach Destroy at once and run the callback there. If the popup
  // is already hiding, JustHide does nothing and the pending Destroy runs this new callback.
  onHidden = std::move(hideCompletedCallback);
  JustHide();
}

void BasePopup::JustHide(bool) {
  Log("hide");
  // Clearing the flag here makes a second hide do nothing.
  if (std::exchange(showed, false)) AnimateHide();
}

void BasePopup::AnimateHide() {
  Group().interactable = false;
  const engine::Clip clip = HideClip();
  // With the show still pending, the popup has not been seen yet and needs no hide clip; Destroy
  // also cancels that pending show.
  if (!clip || IsCallPending(kShowCall)) return Destroy();
  object().Require<engine::Animation>().Play(clip);
  CallLater(
      kDestroyCall, clip.length(), [this] { Destroy(); }, Clock::kReal);
}

void BasePopup::Destroy() {
  Log("Destroy");
  CancelCall(kShowCall);
  CancelCall(kShowFinishCall);
  const auto manager = PopupManager::Instance();
  manager->popupStacks.Remove(this);
  if (isCache) {
    object().SetActive(false);
  } else {
    object().Destroy();
  }
  manager->PlaceBackdrop();
  // The callback is taken out before it runs, so one that shows this popup again can set a new
  // hide callback without losing it.
  engine::Guarded("vormsdk: popup hide callback", [this] { engine::Call(std::exchange(onHidden, {})); });
  manager->ResetOrder();
  // Looked up after the callback, since that may have opened another popup, in which case the
  // stack is not empty.
  if (const auto screens = ScreenManager::CheckInstance(); screens && manager->popupStacks.empty())
    screens->hidePopup();
}

void BasePopup::ChangeSortOrder(int newSortOrder) {
  if (newSortOrder != -1) object().SetSiblingIndex(newSortOrder);
}

engine::Clip BasePopup::ShowClip() const { return Playable(object(), showAnimationClip, 0); }

engine::Clip BasePopup::HideClip() const {
  return engine::Time::Scale() == 0 ? engine::Clip() : Playable(object(), hideAnimationClip, 1);
}

// Adds the group on first use, so a template may come without one.
engine::CanvasGroup& BasePopup::Group() {
  auto* group = object().Get<engine::CanvasGroup>();
  return group ? *group : object().Add<engine::CanvasGroup>();
}

void BasePopup::Log(std::string_view step) const { engine::LogInfo("vormsdk: popup {} {}", step, object().name()); }

}  // namespace GamePlugins
