#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template_node.h"

namespace engine {

/// Turns template nodes into objects: first the whole tree, then every component's fields, so that references can point
/// anywhere in it.
class TemplateBuilder {
 public:
  /// The new object is inactive; `wasAuthoredActive` tells what its template asks for.
  Object& Build(const TemplateNode& node, Object& parent);
  bool wasAuthoredActive() const { return rootActive; }

  /// A parent outside the scene, under which nothing wakes.
  static Object& Shelf();
  /// None for an object made by code.
  static const TemplateNode* OriginOf(const Object& object) { return object.origin; }
  /// An unattached component of the registered class, for asking about its type; none for an unknown name.
  static Component* Sample(const std::string& className);

 private:
  struct Unread {
    Component* component;
    const TemplateNode* node;
    const Json::Member* fields;
  };

  Object& BuildTree(const TemplateNode& node, Object& parent);
  void ReadFields(const Unread& entry) const;

  std::vector<Unread> unread;
  bool rootActive = true;
};

}  // namespace engine
