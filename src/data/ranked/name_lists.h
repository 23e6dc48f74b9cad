#pragma once

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace quillmar {

/// The authored names of territories and of generated opponents.
struct NameLists {
  std::vector<std::string> TerritoryNames;
  std::vector<std::string> UserNames;

  /// The game's table, loaded on first use.
  static const NameLists& Instance();

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
