#pragma once

#include <string>
#include <vector>

#include "data/units/unit_data.h"
#include "menus/upgrade/upgrade_effects.h"

namespace quillmar {

enum class TypeUnitAttr { HP, ATK, ATK_RATE, MOVE_SPEED, PASSIVE, CRIT };

/// One row of the statistics board: a value, and what the next level adds to it.
class BgUnitAttribute : public engine::Component {
 public:
  TypeUnitAttr unitAttr = TypeUnitAttr::HP;
  engine::Ref<engine::Image> iconInfo;

  /// A name that is no text key is shown as it is.
  void changeInfo(engine::Sprite icon, std::string_view key);
  void updateAttr(const std::string& current, const std::string& increase, bool haveFx);
  /// The value now and at the next level, as shares of the value at the last.
  void ShowProgress(float now, float next);

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Text> txtNameAttr, txtCurrAttr, txtIncreaseAttr;
  engine::Ref<engine::Image> barNow, barNext;
  Pulse pulse;
};

/// The statistics board of an upgrade view. Its fields are those of the component that holds it.
struct UnitBoard {
  /// A LayoutUpgrade names its rows in plain English, and spaces its percentages.
  enum class Wording { kLocalized, kPlain };

  std::vector<engine::Ref<BgUnitAttribute>> listAttrUnit;
  engine::Sprite spAtk, spAtkRate, spHp, spMineCapacity, spMineRate, spZadazodoMagic;
  engine::Sprite spVidevIzevePassive, spArcherPassive, spDuzudivaPassive, spZadaZodoPassive, spGiantPassive;

  /// Shows the kind at its stored level. Returns the icons of the rows that grow at the next one.
  std::vector<engine::Sprite> Show(const UnitData::UnitStarts& stats, Wording wording, bool haveFx) const;

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
