#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// An interned text: copied and compared as one integer. Making one from text costs a hash look-up, so code that runs
/// every frame keeps its names in fields or constants. Main thread only.
class Name {
 public:
  Name() = default;
  Name(std::string_view text);
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  const std::string& str() const;
  bool empty() const { return index == 0; }
  /// Small and dense, so it can index a table.
  std::uint32_t id() const { return index; }
  bool operator==(const Name&) const = default;

 private:
  std::uint32_t index = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::Name> {
  std::size_t operator()(engine::Name name) const noexcept { return name.id(); }
};
