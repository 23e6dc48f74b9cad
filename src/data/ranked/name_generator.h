#pragma once

#include <span>
#include <string>

namespace quillmar {

/// Names for generated opponents.
class NameGenerator {
 public:
  static std::span<const std::string> UserNames();
  /// A given name, sometimes with a number; at most 12 characters.
  static std::string GetRandomName();
};

}  // namespace quillmar
