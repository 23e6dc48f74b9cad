#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The pieces of a web address that the engine looks at.
struct Url {
  /// None unless the text is a well-formed http or https address.
  static std::optional<Url> Parse(const std::string& text);

  std::string host;  ///< In lower case.
  std::string path;  ///< Starts with a slash; escapes are left as they are.
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace engine
