/*
 * Builds and redraws the buttons of the upgrade views: a list with one button for each kind, and
 * the tabs. CopyFor creates and wires the list, but neither class remembers a selection, so the
 * owner swaps the sprites when its own choice changes.
 */
#include "menus/upgrade/select_buttons.h"

#include "platform/scene/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {
const bool kRegistered = engine::Register<ButtonSelectUnit, SelectFieldBtn>();
}

void ButtonSelectUnit::Describe(engine::Fields& fields) {
  fields("btnSelect", btnSelect)("bgBtn", bgBtn)("iconUnit", iconUnit)("iconLock", iconLock);
}

ButtonSelectUnit::List ButtonSelectUnit::CopyFor(std::span<const UnitInfo> units, engine::Object& parent,
                                                 engine::Sprite background,
                                                 const std::function<void(ButtonSelectUnit*, int)>& onPress) const {
  List buttons;
  for (const UnitInfo& unit : units) {
    ButtonSelectUnit* button = &engine::Clone(*this, &parent);
    button->object().SetName(unit.getName());
    button->setBgBtn(background);
    button->setIconBtn(unit.spIconUnit);
    // The index is read before the button joins the list, so the first gets 0 and the third gets
    // 2, the same places as in `units`. Each subscription holds its own copy of onPress, so the
    // caller's function object need not outlive this call.
    button->addEventBtn([onPress, button, index = static_cast<int>(buttons.size())] { onPress(button, index); });
    buttons.emplace_back(button);
  }
  return buttons;
}

void ButtonSelectUnit::setBgBtn(engine::Sprite sprite) { bgBtn->sprite = sprite; }

void ButtonSelectUnit::setIconBtn(engine::Sprite sprite) { iconUnit->sprite = sprite; }

void ButtonSelectUnit::addEventBtn(engine::Action onPress) { btnSelect->onClick.Subscribe(this, std::move(onPress)); }

// Sets both parts each time, so false also undoes an earlier lock.
void ButtonSelectUnit::setLockBtn(bool locked) {
  iconLock->SetActive(locked);
  btnSelect->SetUsable(!locked);
}

void SelectFieldBtn::Describe(engine::Fields& fields) {
  fields("thisButton", thisButton)("btnImage", btnImage);
  fields("selectSprite", selectSprite)("unSelectSprite", unSelectSprite);
}

void SelectFieldBtn::AddButtonEvt(engine::Action onPress) { thisButton->onClick.Subscribe(this, std::move(onPress)); }

void SelectFieldBtn::SetSelect() { btnImage->sprite = selectSprite; }

void SelectFieldBtn::SetUnselect() { btnImage->sprite = unSelectSprite; }

}  // namespace quillmar
