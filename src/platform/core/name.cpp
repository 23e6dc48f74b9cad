/*
 * Interns texts in one table: a text not met before gets the next index, a known one its old
 * index, and the empty text holds 0 from the start.
 */
#include "platform/core/name.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct NameTable {
  std::deque<std::string> texts{""};
  std::unordered_map<std::string_view, std::uint32_t> indexes{{"", 0}};
};

NameTable& Table() {
  static auto& table = *new NameTable;  // names are still read while other statics are destroyed
  return table;
}

}  // namespace

Name::Name(std::string_view text) {
  NameTable& table = Table();
  if (const auto known = table.indexes.find(text); known != table.indexes.end()) {
    index = known->second;
    return;
  }
  index = static_cast<std::uint32_t>(table.texts.size());
  // The key views the string inside the deque, which never moves its elements when it grows at the
  // end.
  table.indexes.emplace(table.texts.emplace_back(text), index);
}

const std::string& Name::str() const { return Table().texts[index]; }

}  // namespace engine
