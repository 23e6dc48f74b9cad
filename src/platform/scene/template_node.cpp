/*
 * Resolves a template's JSON into a tree of TemplateNode, following `extends` and `use` into other
 * files. For each file, Root settles the parameters and fills them into a copy of the document;
 * Node then resolves the base through a new Resolver and lays the document's own members over the
 * result. Changes to inherited children are found by name, while new children are added after
 * them. Parsed files are cached and shared, so they are copied before being changed. A broken
 * child is reported and left out while its siblings go on.
 */
#include "platform/scene/template_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/core/content.h"

namespace engine {
namespace {

constexpr int kMaxNesting = 24;

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
// Keys that are neither properties nor structure are taken as arguments for the base, so a new
// property or structure key must be listed here or below.
bool IsProperty(std::string_view key) {
  return IsOneOf(key, {"active", "tag", "position", "rotation", "scale", "rect"});
}
bool IsStructure(std::string_view key) {
  return IsOneOf(key, {"name", "extends", "use", "params", "abstract", "components", "children", "remove", "index"});
}

// References into a std::map survive later insertions, so a caller may keep its document while
// nested templates load others. A failed read stores nothing and is tried again on the next
// request.
const Json& Document(const std::string& path) {
  static std::map<std::string, Json> documents;
  const auto known = documents.find(path);
  return known != documents.end() ? known->second : documents[path] = ReadContentJson(path);
}

/// Replaces "$name" by the parameter's value, and "${name}" inside a longer text by its text. A member whose whole
/// value is a null parameter is dropped, so that its field keeps its default.
void Substitute(Json& json, const Json& params) {
  // Finds the parameter only if the text is "$" plus a declared name; otherwise the text stays as
  // written. With n = 3, "$n" becomes the number 3, while "${n}" becomes the text "3".
  const auto whole = [&](const Json& value) {
    return value.IsText() && value.AsText().starts_with('$') ? params.Find(value.AsText().substr(1)) : nullptr;
  };
  if (const Json* value = whole(json)) {
    json = *value;
  } else if (json.IsText() && json.AsText().find("${") != std::string::npos) {
    std::string text = json.AsText();
    for (const auto& [key, param] : params.members()) {
      const std::string mark = fmt::format("${{{}}}", key), filling = param.IsText() ? param.AsText() : param.Dump();
      // The search goes on behind the inserted text, so a value that contains its own mark cannot
      // loop forever.
      for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filling.size()))
        text.replace(at, mark.size(), filling);
    }
    json = std::move(text);
  } else if (json.IsArray()) {
    for (Json& item : json.items()) Substitute(item, params);
  } else if (json.IsObject()) {
    // Only nulls that come from a parameter are dropped. A null written out in the template stays,
    // since Apply uses it to remove an inherited component.
    std::erase_if(json.members(),
                  [&](const auto& member) { return whole(member.value) && whole(member.value)->IsNull(); });
    for (auto& member : json.members()) {
      if (const Json* key = whole(Json(member.key))) member.key = key->AsText();
      Substitute(member.value, params);
    }
  }
}

/// The first child of that name; or, when `deep`, the nearest descendant.
TemplateNode* FindNode(TemplateNode& root, std::string_view name, bool deep, TemplateNode*& parent) {
  // Searches breadth first, which makes the nearest match win. The result points into a children
  // vector, so it is good only until that vector changes.
  std::vector<TemplateNode*> level{&root};
  for (std::size_t i = 0; i < level.size(); ++i) {
    for (TemplateNode& child : level[i]->children) {
      if (child.name == name) {
        parent = level[i];
        return &child;
      }
      if (deep) level.push_back(&child);
    }
  }
  return nullptr;
}

/// Works one file's text into nodes.
class Resolver {
 public:
  Resolver(std::string_view path, int nesting) : file(fmt::format("{}.json", path)), nesting(nesting) {}

  /// Arguments that the file does not declare go on to the template it extends.
  TemplateNode Root(Json document, const Json& arguments) {
    Json params = document["params"].IsNull() ? Json::Object() : document["params"];
    for (const auto& [key, value] : arguments.members())
      if (params.Find(key)) params.Set(key, value);
    document.Erase("params");
    Substitute(document, params);
    // Done after Substitute, because these values were already filled in by the caller and must
    // not be read against this file's parameters. Node then passes them on to the base as
    // arguments.
    for (const auto& [key, value] : arguments.members())
      if (!params.Find(key)) document.Set(key, value);
    TemplateNode node = Node(document);
    // Set from this document alone, so a template that extends an abstract one is not abstract
    // itself.
    node.isAbstract = document["abstract"] == Json(true);
    return node;
  }

 private:
  TemplateNode Node(const Json& json) {
    // When both are given, `use` wins.
    const Json& base = json["use"].IsNull() ? json["extends"] : json["use"];
    TemplateNode node = base.IsNull() ? TemplateNode{} : Base(base.AsText(), Arguments(json));
    Apply(json, node, !base.IsNull());
    if (const Json* name = json.Find("name")) node.name = name->AsText();
    return node;
  }

  static Json Arguments(const Json& json) {
    Json arguments = Json::Object();
    for (const auto& [key, value] : json.members())
      if (!IsProperty(key) && !IsStructure(key)) arguments.Set(key, value);
    return arguments;
  }

  TemplateNode Base(const std::string& path, const Json& arguments) const {
    // Ends a cycle of files, which would otherwise recurse without end.
    if (nesting == kMaxNesting) throw ContentError(fmt::format("{} uses itself", path));
    const Json& document = Document(path);
    Json known = Json::Object();
    for (const auto& [key, value] : arguments.members()) {
      if (Declares(document, key, 0)) {
        known.Set(key, value);
      } else {
        ReportContentError(fmt::format("{}: {} has no parameter \"{}\"", file, path, key));
      }
    }
    TemplateNode node = Resolver(path, nesting + 1).Root(document, known);
    // "ui/Button" gives "Button"; without a slash, rfind returns npos, and adding 1 wraps to 0, so
    // the whole path is the name. The document is asked, not the node, because the node may carry
    // a name inherited from its own base.
    if (!document.Find("name")) node.name = path.substr(path.rfind('/') + 1);
    return node;
  }

  // Looks along the chain of bases too, since Root hands on what a file does not declare itself.
  // The depth limit ends a cycle here as well.
  static bool Declares(const Json& document, std::string_view key, int depth) {
    if (document["params"].Find(key)) return true;
    const Json& base = document["use"].IsNull() ? document["extends"] : document["use"];
    return base.IsText() && depth < kMaxNesting && Declares(Document(base.AsText()), key, depth + 1);
  }

  void Apply(const Json& json, TemplateNode& node, bool takesArguments) {
    node.file = file;
    for (const auto& [key, value] : json.members()) {
      if (key == "rect") {
        ApplyRect(value, node.properties);
      } else if (IsProperty(key)) {
        node.properties.Set(key, value);
      } else if (key == "components") {
        node.components.Merge(Json::Object(value.members()));
        // A null for a class name removes that component, inherited or not.
        std::erase_if(node.components.members(), [](const auto& member) { return member.value.IsNull(); });
      } else if (key == "children") {
        ApplyChildren(value, node);
      } else if (!IsStructure(key) && !takesArguments) {
        ReportContentError(fmt::format("{}: {}: unknown field \"{}\"", file, json["name"].Dump(), key));
      }
    }
  }

  // A plain text is short for the anchor alone. Merging, where other properties are replaced
  // whole, lets a template change one part of an inherited rect.
  static void ApplyRect(const Json& rect, Json& properties) {
    Json merged = properties["rect"];
    merged.Merge(rect.IsText() ? Json::Object({{"anchor", rect}}) : rect);
    properties.Set("rect", std::move(merged));
  }

  void ApplyChildren(const Json& children, TemplateNode& node) {
    // Only what was inherited can be changed by name, so a template's own children may share a name.
    std::vector<std::pair<TemplateNode, const Json*>> added;
    for (const Json& child : children.items()) {
      try {
        if (!ChangeInherited(child, node)) added.emplace_back(Node(child), child.Find("index"));
      } catch (const std::runtime_error& error) {
        ReportContentError(fmt::format("{}: {}: {}", file, child["name"].Dump(), error.what()));
      }
    }
    for (auto& [child, index] : added) {
      // The count includes the children inserted before. With A and B inherited, adding C at index
      // 0 and then D without an index gives C, A, B, D; an index of 9 would be clamped to the end.
      const auto count = static_cast<std::int64_t>(node.children.size());
      const auto at = index ? std::clamp<std::int64_t>(index->AsInteger(), 0, count) : count;
      node.children.insert(node.children.begin() + at, std::move(child));
    }
  }

  /// "Title" changes the inherited child of that name, and "Panel/Title" or "*/Title" one further down.
  bool ChangeInherited(const Json& json, TemplateNode& node) {
    if (!json.Find("name")) return false;
    std::string_view path = json["name"].AsText();
    const bool isPath = path.find('/') != std::string_view::npos;
    TemplateNode *parent = nullptr, *target = &node;
    for (bool deep = false; target && !path.empty();) {
      const std::string_view name = path.substr(0, path.find('/'));
      // The last name has no slash behind it, so the step past it is capped at what is left.
      path.remove_prefix(std::min(path.size(), name.size() + 1));
      if (name != "*") target = FindNode(*target, name, deep, parent);
      deep = name == "*";
    }
    if (!target || !parent) {
      // A plain name without a match means a new child, but a path or a removal makes sense only
      // for something inherited.
      if (isPath || json.Find("remove")) throw ContentError("no such inherited object");
      return false;
    }
    if (json["remove"] == Json(true)) {
      parent->children.erase(parent->children.begin() + (target - parent->children.data()));
    } else if (json.Find("use")) {
      TemplateNode replacement = Node(json);
      // Node took its name from the JSON, which may be a path such as "Panel/Title", so the
      // inherited name is put back. The replacement keeps the place among its siblings but none of
      // the old components or children.
      replacement.name = target->name;
      *target = std::move(replacement);
    } else {
      Apply(json, *target, false);
    }
    return true;
  }

  std::string file;
  int nesting;
};

}  // namespace

TemplateNode ResolveTemplate(std::string_view path, const Json& document) {
  TemplateNode node;
  try {
    node = Resolver(path, 0).Root(document, Json::Object());
  } catch (const std::runtime_error& error) {
    // The node is assigned only on success, so after a failure the caller gets an empty one.
    ReportContentError(fmt::format("{}.json: {}", path, error.what()));
  }
  if (!document.Find("name")) node.name = path.substr(path.rfind('/') + 1);
  return node;
}

TemplateNode ResolveTemplate(std::string_view path) {
  try {
    return ResolveTemplate(path, Document(std::string(path)));
  } catch (const ContentError& error) {
    ReportContentError(error.what());
    // An unreadable file resolves like an empty document, to a bare node named after the path.
    return ResolveTemplate(path, Json::Object());
  }
}

}  // namespace engine
