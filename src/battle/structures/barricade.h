#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// An obstacle of no side, which both armies must break to pass.
class Barricade : public Unit {};

}  // namespace quillmar
