#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/content.h"
#include "platform/core/enums.h"
#include "platform/core/json.h"
#include "platform/core/math.h"
#include "platform/core/name.h"
#include "platform/core/ref.h"

namespace engine {

/// What is being read, and the place reached in it.
class Source {
 public:
  using Accepts = bool (*)(Tracked*);

  /// A stored or received record: unknown fields are ignored, null keeps the value, a wrong value throws JsonError.
  Source() = default;
  /// Authored content: every problem is reported under the file's name and the place, and reading goes on.
  explicit Source(std::string file) : file(std::move(file)), authored(true) {}
  virtual ~Source() = default;

  bool isAuthored() const { return authored; }
  /// Reports or throws a problem at the current place.
  void Fail(std::string_view problem) const;

  /// Reads one member or item: a place further in, where an exception becomes a `Fail`.
  void Enter(std::string_view key, const Json& json, void* value, void (*read)(const Json&, void*, Source&));

  /// The object, or the component of it, that a template's field names. Only templates have any.
  virtual Tracked* FindTarget(std::string_view /*path*/, Accepts, bool /*belowOnly*/) { return nullptr; }
  virtual std::vector<Tracked*> FindChildTargets(std::string_view /*path*/, Accepts) { return {}; }

 private:
  std::string file;
  bool authored = false;
  std::vector<std::string_view> place;
};

template <class T>
void ReadValue(const Json& json, T& value, Source& source);
template <class T>
Json ToJson(const T& value);

/// Lists the fields of a component, a table row or a stored record, once, for both reading and writing:
///
///     void Describe(engine::Fields& fields) { fields("label", label)("seconds", seconds); }
///
/// A field that the text lacks keeps its value. A field may be a bool, number, string, Name, enum class (by name;
/// records write the number), Vec2, Vec3, Color, Json, anything with a `Describe`, an asset with `static T Load(path)`,
/// a type with `void Read(const Json&, Source&)`, a Ref, or an optional, vector, array or map (by string or enum) of
/// those.
class Fields {
 public:
  Fields(const Json& input, Source& source);
  explicit Fields(Json& output) : output(&output) {}

  /// A Ref that the template does not mention binds to the descendant of the same name, which must exist.
  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    return Visit(name, value, true);
  }
  /// For a Ref that may stay empty.
  template <class T>
  Fields& Optional(std::string_view name, T& value) {
    return Visit(name, value, false);
  }

  bool Has(std::string_view name) const { return input && input->Find(name); }
  /// Reports a value that is well-formed but makes no sense.
  void Fail(std::string_view problem) const;
  /// Reports the authored members that no field asked for.
  void Finish() const;

 private:
  template <class T>
  Fields& Visit(std::string_view name, T& value, bool required);
  const Json* Take(std::string_view name);
  Tracked* BindByName(std::string_view name, Source::Accepts accepts, bool required);

  const Json* input = nullptr;
  Source* source = nullptr;
  Json* output = nullptr;
  std::vector<bool> taken;
};

namespace detail {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... A>
inline constexpr bool kIs<Family<A...>, Family> = true;

template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };
template <class T>
concept SelfReading = requires(T& value, const Json& json, Source& source) { value.Read(json, source); };
template <class T>
concept Asset = requires(const std::string& path) {
  { T::Load(path) } -> std::same_as<T>;
};
template <class T>
concept List = kIs<T, std::vector> || requires { std::tuple_size<T>::value; };

void ReadPlain(const Json& json, bool& value);
void ReadPlain(const Json& json, int& value);
void ReadPlain(const Json& json, std::int64_t& value);
void ReadPlain(const Json& json, float& value);
void ReadPlain(const Json& json, double& value);
void ReadPlain(const Json& json, std::string& value);
void ReadPlain(const Json& json, Name& value);
void ReadPlain(const Json& json, Vec2& value);
void ReadPlain(const Json& json, Vec3& value);
void ReadPlain(const Json& json, Color& value);
void ReadPlain(const Json& json, Json& value);
int ReadEnum(const Json& json, std::span<const std::string_view> names);
Tracked* ReadTarget(const Json& json, Source& source, Source::Accepts accepts);
/// "Folder" for the text "Folder/*".
std::optional<std::string_view> WildcardParent(const Json& json);

template <class T>
void Enter(Source& source, std::string_view key, const Json& json, T& value) {
  source.Enter(key, json, &value,
               [](const Json& inner, void* target, Source& from) { ReadValue(inner, *static_cast<T*>(target), from); });
}

template <class R>
struct Binding;
template <class T>
struct Binding<Ref<T>> {
  static bool Accepts(Tracked* candidate) { return dynamic_cast<T*>(candidate) != nullptr; }
  static Ref<T> To(Tracked* target) { return target ? Ref<T>(dynamic_cast<T*>(target), *target) : Ref<T>(); }
};

template <class T>
void ReadList(const Json& json, T& list, Source& source) {
  using Item = typename T::value_type;
  if constexpr (kIs<T, std::vector>) {
    list.clear();
    if constexpr (kIs<Item, Ref>) {
      if (const auto parent = WildcardParent(json)) {
        for (Tracked* child : source.FindChildTargets(*parent, Binding<Item>::Accepts))
          list.push_back(Binding<Item>::To(child));
        return;
      }
    } else if constexpr (Asset<Item>) {
      if (const auto folder = WildcardParent(json)) {
        for (const std::string& path : ListContent(*folder)) Enter(source, path, path, list.emplace_back());
        return;
      }
    }
    list.resize(json.items().size());
  } else if (json.items().size() != list.size()) {
    throw JsonError("expected " + std::to_string(list.size()) + " entries");
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    if constexpr (std::is_same_v<Item, bool>) {
      list[i] = json.items()[i].AsBool();
    } else {
      Enter(source, std::to_string(i), json.items()[i], list[i]);
    }
  }
}

}  // namespace detail

template <class T>
void ReadValue(const Json& json, T& value, Source& source) {
  if constexpr (detail::kIs<T, Ref>) {
    value = detail::Binding<T>::To(detail::ReadTarget(json, source, detail::Binding<T>::Accepts));
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (json.IsNull()) return value.reset();
    ReadValue(json, value ? *value : value.emplace(), source);
  } else if constexpr (detail::SelfReading<T>) {
    value.Read(json, source);
  } else if (json.IsNull()) {
    return;
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::ReadEnum(json, detail::kEnumNames<T>));
  } else if constexpr (detail::Asset<T> && !detail::Described<T>) {
    value = T::Load(json.AsText());
  } else if constexpr (detail::Described<T>) {
    Fields fields(json, source);
    value.Describe(fields);
    fields.Finish();
  } else if constexpr (detail::List<T>) {
    detail::ReadList(json, value, source);
  } else if constexpr (detail::kIs<T, std::map>) {
    value.clear();
    for (const auto& [text, member] : json.members()) {
      typename T::key_type key{};
      ReadValue(Json(text), key, source);
      detail::Enter(source, text, member, value[key]);
    }
  } else {
    detail::ReadPlain(json, value);
  }
}

/// A record as JSON, its fields in the order of `Describe`. Refs and assets have no stored form and are written as
/// null.
template <class T>
Json ToJson(const T& value) {
  Json json;
  if constexpr (detail::kIs<T, Ref>) {
  } else if constexpr (detail::kIs<T, std::optional>) {
    if (value) json = ToJson(*value);
  } else if constexpr (std::is_enum_v<T>) {
    json = static_cast<int>(value);
  } else if constexpr (std::is_same_v<T, Name>) {
    json = value.str();
  } else if constexpr (requires { Json(value.Write()); }) {
    json = value.Write();
  } else if constexpr (detail::Described<T>) {
    json = Json::Object();
    Fields fields(json);
    const_cast<T&>(value).Describe(fields);  // writing changes nothing
  } else if constexpr (detail::List<T>) {
    json = Json::Array();
    for (const typename T::value_type& item : value) json.Append(ToJson(item));
  } else if constexpr (detail::kIs<T, std::map>) {
    json = Json::Object();
    for (const auto& [key, member] : value) {
      if constexpr (std::is_enum_v<typename T::key_type>) {
        json.Set(EnumName(key), ToJson(member));
      } else {
        json.Set(key, ToJson(member));
      }
    }
  } else if constexpr (std::is_constructible_v<Json, T>) {
    json = value;
  }
  return json;
}

template <class T>
Fields& Fields::Visit(std::string_view name, T& value, [[maybe_unused]] bool required) {
  if (output) {
    output->Set(name, ToJson(value));
  } else if (const Json* json = Take(name)) {
    detail::Enter(*source, name, *json, value);
  } else if constexpr (detail::kIs<T, Ref>) {
    value = detail::Binding<T>::To(BindByName(name, detail::Binding<T>::Accepts, required));
  }
  return *this;
}

/// Reads a stored or received record over `record`. Throws JsonError, and may then have changed some fields.
template <class T>
void FromJson(const Json& json, T& record) {
  Source source;
  ReadValue(json, record, source);
}

/// Reads an authored table. Problems are reported as content errors, and leave their fields at the defaults.
template <class T>
T LoadTable(std::string_view path) {
  T table{};
  try {
    Source source(std::string(path) + ".json");
    detail::Enter(source, {}, ReadContentJson(path), table);
  } catch (const ContentError& error) {
    ReportContentError(error.what());
  }
  return table;
}

/// Has check-content load the table at `pattern`: `const bool kChecked = engine::RegisterTable<Shop>("ShopData");`
template <class T>
bool RegisterTable(std::string pattern) {
  return RegisterContentCheck(std::move(pattern), [](const std::string& path) { LoadTable<T>(path); });
}

}  // namespace engine
