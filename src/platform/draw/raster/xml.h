#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// An element of an XML document. Text between elements is dropped, and entities are left as they are written.
struct XmlElement {
  /// Empty when the element has no such attribute.
  std::string_view Attribute(std::string_view key) const;

  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;
  int line = 0;
};

/// The root element. Throws std::runtime_error, naming the line, when the text is not well formed.
XmlElement ParseXml(std::string_view text);

}  // namespace engine
