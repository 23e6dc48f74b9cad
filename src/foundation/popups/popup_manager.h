#pragma once

#include "foundation/popups/base_popup.h"
#include "foundation/scene/views.h"
#include "platform/scene/scene.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace GamePlugins {

/// Makes popups from their templates, and keeps their stack and the one backdrop that dims what lies behind the top.
class PopupManager : public engine::Component {
 public:
  /// Made from "Popup/PopupManager" on first use.
  static engine::Ref<PopupManager> Instance();
  /// None until then.
  static engine::Ref<PopupManager> CheckInstance();

  /// Shows the popup of that class; see BasePopup::Show. None, with an error logged, when it has no template.
  template <class T>
  static engine::Ref<T> ShowPopup(engine::Action showCompletedCallback = {}, engine::Action hideCompletedCallback = {},
                                  bool overlay = true, bool isRenderCamera = false) {
    const engine::Ref<T> popup = Instance()->CheckInstancePopupPrefabs<T>();
    if (popup)
      popup->BasePopup::Show(std::move(showCompletedCallback), std::move(hideCompletedCallback), overlay,
                             isRenderCamera);
    return popup;
  }

  /// Hides every popup, without its hide callback.
  static void HideAllPopups();
  /// Hides the top popup and runs `cb` once it is gone; with none open, `cb` never runs. Returns whether the stack
  /// still holds a popup, which a hiding one counts as.
  static bool SequenceHidePopup(engine::Action cb = {});

  /// The popup of that class that exists already, open or kept, or else a new one.
  template <class T>
  T* CheckInstancePopupPrefabs() {
    T* existing = FindView<T>(*parent);
    return existing ? existing : InstantiateView<T>(prefabs, *parent);
  }

  /// Whether the top popup is of exactly that class.
  template <class T>
  bool CheckStack() const {
    const BasePopup* top = popupStacks.Top();
    return top && typeid(*top) == typeid(T);
  }

  template <class T>
  static bool IsOfType(const BasePopup* value) {
    return dynamic_cast<const T*>(value) != nullptr;
  }

  /// From the bottom to the top.
  std::vector<BasePopup*> OpenPopups() const { return popupStacks.Items(); }

  /// Puts the backdrop directly behind a popup, or switches it off.
  void ChangeTransparentOrder(engine::Object* topPopupTransform, bool active);

  /// The order of the popups' canvas, until the next popup is gone.
  void SetSortingOrder(int order);
  void ResetOrder() { SetSortingOrder(defaultSortingOrder); }

  /// A canvas draws skeletons and particles by itself, so the camera that it is given changes nothing on screen.
  void SetCamera();
  void RemoveCamera() { canvasCamera = nullptr; }
  engine::Camera* camera() const { return canvasCamera; }

  // Part of the SDK's interface that does nothing in this game.
  void ActiveCamera() {}
  void DisableCamera() {}
  void ShowNoAds() {}
  void HideNoAds() {}
  void ShowToastGane(std::string_view /*content*/) {}
  void HideToastGane() {}

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnLateFrame() override;

 private:
  friend class BasePopup;

  void PlaceBackdrop();
  void FadeCoveredPopups();

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> canvasCamera;
  engine::Ref<engine::Object> parent;
  engine::Ref<engine::CanvasGroup> transparent;
  bool usingDefaultTransparent = true;
  float fadeSeconds = 0.15f;
  std::vector<engine::Prefab> prefabs;
  ViewStack<BasePopup> popupStacks;
  int defaultSortingOrder = 0;
};

/// A popup that is reached by its class. `SingletonPopup<T>::Instance()` also serves for popups that derive from
/// BasePopup directly.
template <class T>
class SingletonPopup : public BasePopup {
 public:
  /// Made from its template, but not shown, when there is none.
  static engine::Ref<T> Instance() {
    if (!CheckInstance()) instance = PopupManager::Instance()->CheckInstancePopupPrefabs<T>();
    return instance;
  }

  /// None when the scene has none.
  static engine::Ref<T> CheckInstance() {
    if (!instance) instance = engine::Scene::Find<T>();
    return instance;
  }

 private:
  static inline engine::Ref<T> instance;
};

}  // namespace GamePlugins
