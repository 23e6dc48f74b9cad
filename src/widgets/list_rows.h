#pragma once

#include <vector>

#include "platform/scene/prefab.h"

namespace quillmar {

/// Gives each item a row, reused or copied from the template beside it, and hides the rows that are left over.
template <class Row, class Item, class Fill>
void FillRows(std::vector<engine::Ref<Row>>& rows, const Row& rowTemplate, const std::vector<Item>& items, Fill fill) {
  while (rows.size() < items.size()) rows.emplace_back(&engine::Clone(rowTemplate, rowTemplate.object().parent()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->object().SetActive(i < items.size());
    if (i < items.size()) fill(*rows[i], items[i]);
  }
}

}  // namespace quillmar
