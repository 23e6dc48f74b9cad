/*
 * Switches toggles and keeps a group to one choice. Set stores the value, shows it, switches the
 * rest of the group off, and raises the signal last.
 */
#include "platform/ui/toggle.h"

namespace engine {
namespace {
const bool kRegistered = Register<Toggle, ToggleGroup>();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles = object().GetAllInChildren<Toggle>(true);
  // Toggles below a nested group answer to that one.
  std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
  return toggles;
}

Toggle* ToggleGroup::Chosen() const {
  for (Toggle* toggle : Toggles())
    if (toggle->isOn()) return toggle;
  return nullptr;
}

void ToggleGroup::Describe(Fields& fields) { fields("allowNone", allowNone); }

void Toggle::OnPointerClick(const Pointer&) {
  const ToggleGroup* group = Group();
  // Without allowNone, a tap on the toggle that is on does nothing.
  if (AcceptsInput() && (!on || !group || group->allowNone)) SetOn(!on);
}

void Toggle::Set(bool value, bool notify) {
  if (std::exchange(on, value) == value) return;
  ShowState();
  // Switching off never looks at the group, so the calls below go no deeper.
  if (const ToggleGroup* group = value ? Group() : nullptr) {
    for (Toggle* other : group->Toggles())
      if (other != this) other->Set(false, notify);
  }
  if (notify) onChanged.Fire(object(), value);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(on);
  if (whenOff) whenOff->SetActive(!on);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("on", on)("onSprite", onSprite)("onChanged", onChanged);
  fields.Optional("whenOn", whenOn).Optional("whenOff", whenOff);
}

}  // namespace engine
