#include "foundation/popups/popup_manager.h"

#include "platform/draw/camera.h"
#include "platform/ui/canvas.h"

namespace GamePlugins {
namespace {

const bool kRegistered = engine::Register<PopupManager>();

/// A group with no alpha at all would let touches through.
constexpr float kFaintest = 0.01f;

engine::Ref<PopupManager> mInstance;

}  // namespace

engine::Ref<PopupManager> PopupManager::Instance() {
  if (!mInstance) mInstance = &LoadResource<PopupManager>("Popup/PopupManager");
  return mInstance;
}

engine::Ref<PopupManager> PopupManager::CheckInstance() { return mInstance; }

void PopupManager::Describe(engine::Fields& fields) {
  fields("canvas", canvas)("parent", parent)("transparent", transparent)("prefabs", prefabs);
  fields("usingDefaultTransparent", usingDefaultTransparent)("fadeSeconds", fadeSeconds);
}

void PopupManager::OnWake() {
  mInstance = this;
  defaultSortingOrder = canvas->sortingOrder;
}

void PopupManager::HideAllPopups() {
  while (BasePopup* top = Instance()->popupStacks.Pop()) top->Hide();
}

bool PopupManager::SequenceHidePopup(engine::Action cb) {
  const auto manager = Instance();
  if (BasePopup* top = manager->popupStacks.Top()) {
    top->Hide(std::move(cb));
  } else {
    manager->PlaceBackdrop();
  }
  manager->RemoveCamera();
  return !manager->popupStacks.empty();
}

void PopupManager::PlaceBackdrop() {
  const BasePopup* top = popupStacks.Top();
  ChangeTransparentOrder(top ? &top->object() : nullptr, top && top->usingDefaultTransparent);
}

void PopupManager::ChangeTransparentOrder(engine::Object* topPopupTransform, bool active) {
  engine::Object& backdrop = transparent->object();
  if (!backdrop.activeSelf()) transparent->alpha = kFaintest;
  backdrop.SetActive(active && usingDefaultTransparent);
  if (!backdrop.activeSelf()) return;
  backdrop.SetAsLastSibling();
  backdrop.SetSiblingIndex(topPopupTransform->siblingIndex());
}

// A popup beneath one that dims it would still show its ribbon and close button beside the top one's, so it fades out
// as the backdrop fades in, and back in once the one above hides. A popup that left the stack keeps its look as it
// goes.
void PopupManager::FadeCoveredPopups() {
  const float step = engine::Time::RealDelta() / fadeSeconds;
  const std::vector<BasePopup*> open = OpenPopups();
  bool covered = false;
  for (auto popup = open.rbegin(); popup != open.rend(); ++popup) {
    (*popup)->EaseCover(covered && (*popup)->fadesWhenCovered ? -step : step);
    covered = covered || ((*popup)->isShowed() && (*popup)->usingDefaultTransparent && (*popup)->coversBeneath &&
                          usingDefaultTransparent);
  }
}

// The backdrop fades with the popups, and takes every touch until the last of them is gone.
void PopupManager::OnLateFrame() {
  FadeCoveredPopups();
  if (!transparent->object().activeSelf()) return;
  const bool wanted = std::ranges::any_of(
      OpenPopups(), [](const BasePopup* popup) { return popup->isShowed() && popup->usingDefaultTransparent; });
  const float step = engine::Time::RealDelta() / fadeSeconds;
  transparent->alpha = std::clamp(transparent->alpha + (wanted ? step : -step), kFaintest, 1.f);
  if (!wanted && transparent->alpha == kFaintest) PlaceBackdrop();  // a popup may have been destroyed without hiding
}

void PopupManager::SetSortingOrder(int order) { canvas->sortingOrder = order; }
void PopupManager::SetCamera() { canvasCamera = &engine::Camera::Main(); }

}  // namespace GamePlugins
