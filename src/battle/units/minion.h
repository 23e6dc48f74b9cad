#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The small fighter that a Zadazodo summons.
class Minion : public Unit {
 public:
  void Init(Team* side) override;
  void UpdateDrag() override;
};

}  // namespace quillmar
