#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/units/unit_type.h"
#include "platform/core/enums.h"

namespace quillmar {

/// The row of an authored table that belongs to a kind, or none. A second row of that kind is an error.
template <class Row>
const Row* FindOnlyRow(const std::vector<Row>& rows, UnitType Row::*key, UnitType kind) {
  const Row* found = nullptr;
  for (const Row& row : rows) {
    if (row.*key != kind) continue;
    if (found) throw std::logic_error("more than one row for " + std::string(engine::EnumName(kind)));
    found = &row;
  }
  return found;
}

}  // namespace quillmar
