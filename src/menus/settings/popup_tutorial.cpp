/*
 * Moves one control into this popup and leaves an empty placeholder where it was. OnLateFrame
 * keeps the control and the hand aligned with that placeholder until RemoveTutorial puts the
 * control back.
 */
#include "menus/settings/popup_tutorial.h"

namespace quillmar {
namespace {

using engine::Object;

const bool kRegistered = engine::Register<PopupTutorial>();

}  // namespace

void PopupTutorial::SetupTouch(Object& target) {
  RemoveTutorial();
  // The placeholder must copy the parent, rectangle and sibling index before the control is moved,
  // because afterwards the control reports its place in this popup.
  placeholder = &Object::Create("Lifted", target.parent());
  placeholder->SetRect(target.rect().value());
  placeholder->SetSiblingIndex(target.siblingIndex());
  targetObject = &target;
  target.SetParent(&object(), false);
  target.SetSiblingIndex(hand->siblingIndex());
  FollowPlaceholder();
}

void PopupTutorial::RemoveTutorial() {
  // Both members are emptied first, so a second call finds nothing to restore.
  Object* target = std::exchange(targetObject, nullptr);
  Object* place = std::exchange(placeholder, nullptr);
  if (target && place) {
    target->SetParent(place->parent(), false);
    target->SetSiblingIndex(place->siblingIndex());
    target->SetRect(*place->rect());
  } else if (target) {
    target->Destroy();  // what it belonged to is gone
  }
  if (place) place->Destroy();
}

void PopupTutorial::Hide() {
  RemoveTutorial();
  BasePopup::Hide();
}

void PopupTutorial::OnLateFrame() {
  if (!targetObject) return;
  // A lost placeholder means the control has no place to return to, so Hide runs and
  // RemoveTutorial destroys the control.
  placeholder ? FollowPlaceholder() : Hide();
}

// The control's own popup may still be easing in or laying itself out, and the window may change its size.
void PopupTutorial::FollowPlaceholder() {
  targetObject->SetRect({.pivot = placeholder->rect()->pivot, .offset = {}, .sizeDelta = placeholder->size()});
  targetObject->SetPosition(placeholder->position());
  const engine::Box box = targetObject->WorldBox();
  hand->SetPosition((box.min + box.max) / 2);
}

void PopupTutorial::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("hand", hand);
}

}  // namespace quillmar
