#pragma once

#include "platform/tween/clip.h"
#include "platform/ui/canvas.h"

namespace engine {
class Animation;
class CanvasGroup;
}  // namespace engine

namespace GamePlugins {

/// The base of every dialog. PopupManager makes it from its template; it then shows on top of the other popups, and
/// when hidden is destroyed or kept for reuse. It runs on real time, so it also works while the battle is paused.
/// While a popup that dims what lies behind it is open above, it fades out whole, so that only the top one's title and
/// close button show. Overrides of Describe and Listen call these.
class BasePopup : public engine::CanvasEffect {
 public:
  /// Without `overlay` the open popups are hidden first. Showing an open popup again brings it to the top and keeps its
  /// first callbacks. `isRenderCamera` has no effect, here or below.
  BasePopup* Show(engine::Action showCompletedCallback = {}, engine::Action hideCompletedCallback = {},
                  bool overlay = true, bool isRenderCamera = false);
  /// Replaces the hide callback that was given to Show, also with none.
  void Hide(engine::Action hideCompletedCallback = {}, bool isRenderCamera = false);
  /// Keeps the hide callback.
  void JustHide(bool isRenderCamera = false);

  /// Runs when the show clip has ended, and runs the show callback.
  virtual void OnShowFinish();
  /// The close button, and the message of the same name: clicks, then hides without the hide callback.
  virtual void OnCloseClick();

  /// Shown, and not yet hiding.
  bool isShowed() const { return showed; }
  int SortOrder() const { return object().siblingIndex(); }
  /// -1 changes nothing.
  void ChangeSortOrder(int newSortOrder);

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void Apply(engine::CanvasState& state) const override;

  /// Deactivated and reused after hiding, instead of destroyed.
  bool isCache = false;
  /// Whether it wants the dimming backdrop behind it.
  bool usingDefaultTransparent = true;
  /// Whether the popups beneath it fade out while it is open and dims them. A pointer or a busy notice, which is about
  /// what lies beneath, leaves them in view.
  bool coversBeneath = true;
  /// Whether it fades out while a popup above covers it. A page that fills the screen has no ribbon or close button to
  /// be confused with the top one's, and stays as the dimmed ground beneath it.
  bool fadesWhenCovered = true;

 private:
  friend class PopupManager;

  void Reshow();
  void MoveElementToTopStack();
  float ForceHideAllCurrent();
  void AnimateShow();
  void AnimateHide();
  void Destroy();

  /// Eases `uncovered` by that much a frame, towards 0 or 1.
  void EaseCover(float step);
  engine::Clip ShowClip() const;
  /// Empty while time stands still, when hiding is instant.
  engine::Clip HideClip() const;
  void PlayShowClip(float extraSeconds);
  engine::CanvasGroup& Group();
  void Log(std::string_view step) const;

  /// Unless they are set, the first and second clip of the object's Animation.
  engine::Clip showAnimationClip, hideAnimationClip;
  engine::Action onShown, onHidden;
  bool showed = false;
  /// 0 while a popup above covers it; PopupManager eases it.
  float uncovered = 1;
};

}  // namespace GamePlugins
