/*
 * Finds templates in the content files and builds objects from them. Every template has one entry
 * in a registry keyed by path, and a Prefab is a pointer to such an entry. Finding a template only
 * registers it; the first call that needs its contents goes through Root, which resolves and keeps
 * them. Building is left to TemplateBuilder, which delivers a sleeping tree that the callers here
 * wake or leave as it is.
 */
#include "platform/scene/prefab.h"

#include <fmt/core.h>

#include <map>
#include <optional>

#include "platform/scene/scene.h"
#include "platform/scene/template_builder.h"

namespace engine {

// `root` is empty until the template is first needed, and `prototype` until a Prototype call
// builds it.
struct LoadedTemplate {
  std::string path;
  std::optional<TemplateNode> root;
  Ref<Object> prototype;
};

namespace {

std::map<std::string, LoadedTemplate, std::less<>>& Templates() {
  // Map entries do not move when others are added, so handles and nodes stay valid as long as
  // nothing is erased. The transparent comparison lets Find search by string_view without building
  // a string.
  static auto& templates = *new std::map<std::string, LoadedTemplate, std::less<>>;  // objects point into these
  return templates;
}

LoadedTemplate& AddTemplate(const std::string& path) { return Templates()[path] = {path, std::nullopt, nullptr}; }

Object& OrTop(Object* parent) { return parent ? *parent : Scene::Root(); }

}  // namespace

Prefab Prefab::Find(std::string_view path) {
  if (const auto known = Templates().find(path); known != Templates().end()) return Prefab(&known->second);
  // Only the file's existence is checked here, so errors in its contents show up later, in Root. A
  // miss is not remembered, and the next call looks again.
  return FindContent(fmt::format("{}.json", path)) ? Prefab(&AddTemplate(std::string(path))) : Prefab();
}

Prefab Prefab::Load(std::string_view path) {
  const Prefab prefab = Find(path);
  if (!prefab) throw ContentError(fmt::format("{}.json: no such template", path));
  return prefab;
}

std::vector<Prefab> Prefab::LoadAll(std::string_view folder) {
  std::vector<Prefab> all;
  // Asking IsAbstract resolves each template, so a folder is read in full here rather than at
  // first use.
  for (const std::string& path : ListContent(folder, ".json"))
    if (const Prefab prefab = Load(path); !prefab.IsAbstract()) all.push_back(prefab);
  return all;
}

Prefab Prefab::Parse(std::string_view json) {
  // The registry only grows, so its size gives a fresh number each time: with three entries the
  // path is "text3".
  LoadedTemplate& added = AddTemplate(fmt::format("text{}", Templates().size()));
  added.root = ResolveTemplate(added.path, Json::Parse(json));
  return Prefab(&added);
}

const TemplateNode& Prefab::Root() const {
  if (!loaded) throw ContentError("an empty template was used");
  if (!loaded->root) loaded->root = ResolveTemplate(loaded->path);
  return *loaded->root;
}

const std::string& Prefab::path() const { return loaded ? loaded->path : Name().str(); }
const std::string& Prefab::name() const { return Root().name; }
bool Prefab::IsAbstract() const { return Root().isAbstract; }

// Tests a sample of each component class named in the root node, so no object is built. An empty
// handle answers false, where Root would throw.
bool Prefab::HasComponent(Source::Accepts accepts) const {
  if (!loaded) return false;
  const auto& components = Root().components.members();
  return std::any_of(components.begin(), components.end(),
                     [accepts](const Json::Member& member) { return accepts(TemplateBuilder::Sample(member.key)); });
}

Object& Prefab::Prototype() const {
  const TemplateNode& root = Root();
  if (!loaded->prototype) loaded->prototype = &TemplateBuilder().Build(root, TemplateBuilder::Shelf());
  return *loaded->prototype;
}

Object& Prefab::Instantiate(Object* parent) const {
  TemplateBuilder builder;
  Object& object = builder.Build(Root(), OrTop(parent));
  // Waking waits until the whole tree stands, so handlers find all of it. A template authored as
  // inactive stays asleep.
  object.SetActive(builder.wasAuthoredActive());
  return object;
}

Object& Prefab::InstantiateInactive(Object* parent) const { return TemplateBuilder().Build(Root(), OrTop(parent)); }

// Builds from the template node that the original remembers, so an object without one is refused.
// Unlike Instantiate, it activates the copy whatever the template says, which lets a hidden row
// serve as the model.
Object& Clone(const Object& original, Object* parent) {
  const TemplateNode* node = TemplateBuilder::OriginOf(original);
  if (!node) throw std::logic_error(fmt::format("{} does not come from a template", original.Path()));
  Object& copy = TemplateBuilder().Build(*node, OrTop(parent));
  copy.SetActive(true);
  return copy;
}

}  // namespace engine
