/*
 * Provides the shared ScreenManager and, when it wakes, shows the default screen and leaves at
 * most one screen active. Instance loads the manager from its template when there is none, while
 * CheckInstance only reports what is there. A popup's opening and closing are passed on to the
 * current screen as controls off and on.
 */
#include "foundation/screens/screen_manager.h"

namespace GamePlugins {
namespace {

const bool kRegistered = engine::Register<ScreenManager>();

engine::Ref<ScreenManager> mInstance;

}  // namespace

engine::Ref<ScreenManager> ScreenManager::Instance() {
  if (!mInstance) mInstance = &LoadResource<ScreenManager>("Screen/ScreenManager");
  return mInstance;
}

engine::Ref<ScreenManager> ScreenManager::CheckInstance() { return mInstance; }

void ScreenManager::Describe(engine::Fields& fields) {
  fields("parent", parent)("defaultScreen", defaultScreen)("prefabs", prefabs);
}

void ScreenManager::OnWake() {
  // Set before the default screen is shown, because Show calls Instance, which could otherwise
  // load another manager.
  mInstance = this;
  if (defaultScreen) defaultScreen.Instantiate<BaseScreen>(parent).Show();
  KeepOneScreenActive();
}

void ScreenManager::KeepOneScreenActive() {
  const engine::Object* kept = current ? &current->object() : nullptr;
  // Walks a copy, so that steps run by SetActive may alter the children without disturbing the
  // loop.
  for (engine::Object* child : std::vector(parent->children())) {
    if (!child->Get<BaseScreen>()) engine::LogError("vormsdk: {} is among the screens but is none", child->name());
    // Without a current screen, the first active child is kept and the later ones are switched
    // off.
    if (!kept && child->activeSelf()) kept = child;
    if (child != kept) child->SetActive(false);
  }
}

void ScreenManager::showPopup() {
  if (current) current->onDisableControl();
}

void ScreenManager::hidePopup() {
  if (current) current->onEnableControl();
}

bool ScreenManager::CheckStack(const std::type_info& type) const {
  const BaseScreen* top = screenStacks.Top();
  // Compares the exact class, so a screen derived from `type` does not match.
  return top && typeid(*top) == type;
}

}  // namespace GamePlugins
