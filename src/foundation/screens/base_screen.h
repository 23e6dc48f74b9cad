#pragma once

#include "platform/scene/component.h"
#include "platform/tween/clip.h"

namespace GamePlugins {

enum class ScreenStatus { Foreground, Background, Destroy };

/// The base of every full-screen view. Showing one sends the current one to the background; finishing one brings back
/// the one below. Overrides of Describe and of the life-cycle steps must call these, and a check fails if they do not.
class BaseScreen : public engine::Component {
 public:
  /// Showing the current screen again deactivates and activates it.
  void Show(bool isAni = false, engine::Action showCompletedCallback = {}, engine::Action hideCompletedCallback = {});
  /// Whether it animates depends on how it was shown, not on `isAni`.
  void Finish(bool isAni = false, engine::Action hideCompletedCallback = {});
  /// Plays the show clip again.
  void GotoForeground();

  /// The controls are off while the screen is not in front, and while a popup is open.
  virtual void onEnableControl();
  virtual void onDisableControl();
  virtual void ResetUI() {}
  /// Runs when the show has ended: switches the controls on and runs the show callback.
  virtual void OnShowFinish();

  int SortOrder() const { return object().siblingIndex(); }
  /// -1 changes nothing.
  void ChangeSortOrder(int newSortOrder);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  /// A screen that nobody has shown shows itself.
  void OnStart() override;
  void OnDisable() override;

  /// Deactivated and kept when finished, instead of destroyed.
  bool isCache = false;
  /// As Show and Finish left it, and as the enable and disable steps did.
  ScreenStatus screenStatus = ScreenStatus::Foreground;
  ScreenStatus screenStatusInLifecycle = ScreenStatus::Foreground;

 private:
  void checkFlowScreen() const;
  void pushCurrScreenToBg();
  void Hide();
  void AnimateShow(bool isAni, float extraSeconds);
  void AnimateHide(void (BaseScreen::*then)());
  void gotoBackground();
  void Destroy();

  bool CanPlay(const engine::Clip& clip) const;
  void Log(std::string_view step) const;

  engine::Clip showAnimationClip, hideAnimationClip;
  engine::Action onShown, onHidden;
  bool isCallShow = false, isAniShow = false, isAniHide = false;
  int flagCheckFollow = 0;
};

}  // namespace GamePlugins
