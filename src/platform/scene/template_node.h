#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace engine {

/// One object of a template, with every `extends`, `use` and parameter worked out.
struct TemplateNode {
  std::string name;
  /// The file that last spoke of this object, for error messages.
  std::string file;
  /// active, tag, position, rotation, scale and rect.
  Json properties = Json::Object();
  /// Their fields, by class name.
  Json components = Json::Object();
  std::vector<TemplateNode> children;
  bool isAbstract = false;
};

/// Problems are reported as content errors, and what is broken is left out.
TemplateNode ResolveTemplate(std::string_view path);
TemplateNode ResolveTemplate(std::string_view path, const Json& document);

}  // namespace engine
