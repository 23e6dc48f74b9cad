#pragma once

#include <functional>
#include <span>
#include <vector>

#include "menus/upgrade/unit_info.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace quillmar {

/// The button of one kind in a list of units.
class ButtonSelectUnit : public engine::Component {
 public:
  using List = std::vector<engine::Ref<ButtonSelectUnit>>;

  /// Makes one copy of this hidden button for each unit, named after its kind.
  List CopyFor(std::span<const UnitInfo> units, engine::Object& parent, engine::Sprite background,
               const std::function<void(ButtonSelectUnit* button, int index)>& onPress) const;

  void setBgBtn(engine::Sprite sprite);
  void setIconBtn(engine::Sprite sprite);
  void addEventBtn(engine::Action onPress);
  /// A locked one shows its lock and cannot be pressed.
  void setLockBtn(bool locked);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Button> btnSelect;
  engine::Ref<engine::Image> bgBtn, iconUnit;
  engine::Ref<engine::Object> iconLock;
};

/// A tab, whose owner says when it is the selected one.
class SelectFieldBtn : public engine::Component {
 public:
  void AddButtonEvt(engine::Action onPress);
  void SetSelect();
  void SetUnselect();

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Button> thisButton;
  engine::Ref<engine::Image> btnImage;
  engine::Sprite selectSprite, unSelectSprite;
};

}  // namespace quillmar
