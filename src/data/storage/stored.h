#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/fields.h"
#include "platform/storage/prefs.h"
#include "platform/text/date_time.h"

/// The forms in which game data lies in the preferences. Text that cannot be read is logged and kept under its key plus
/// ".broken"; the entry is then taken from the backup of the last good start, or else is from then on absent, and the
/// player is told which. Nothing here writes to disk: a frame's changes are committed together.
namespace quillmar::stored {

/// For an entry under `storedName` whose text does not read, mended as prefs::Mend does, its damaged text kept under
/// `key` plus ".broken": hands the backup's text to `read`, which throws std::runtime_error when that does not read
/// either. True when it did; the backup's text is then stored again. Otherwise the entry is deleted.
bool TakeFromBackup(std::string_view key, std::string_view storedName, std::string_view problem,
                    const std::function<void(const std::string&)>& read);

/// Reads an entry's text, and throws std::runtime_error when it does not read.
using Reader = std::function<void(const std::string&)>;

/// Declares how the text under the name that `name` gives is read, so that the backup of a start keeps a good copy of
/// it in place of a damaged one even when that start never reads it. Made while the program is set up.
bool DeclareForm(std::function<std::string()> name, Reader read);
/// The same for an entry whose name is known as the program is set up.
bool DeclareForm(std::string key, Reader read);
/// Whether a record that holds nothing, a list without items, reads. An object with none of the record's own fields
/// never does: the game writes them all, and reading it would put every one back to its start.
enum class WhenEmpty { kReads, kIsDamage };

/// Declares the entry as a record of type T; its text reads when it is one, the empty text never, nor `null` unless T
/// is optional. `empty` says whether an empty list reads, where losing every item would undo progress. A record whose
/// fields have a range says so beside its fields, as `bool InRange() const` (InRange below); a record, or an item of a
/// list, out of its range does not read.
template <class T>
bool DeclareRecord(std::string key, WhenEmpty empty = WhenEmpty::kReads);
/// Declares the entry as a time of the calendar, in milliseconds since 1970 as decimal text: the empty text, a time
/// that the calendar cannot hold, and one the game cannot have written (engine::prefs::InPlayTime, with `reachBack` for
/// a moment worked out before now) do not read.
bool DeclareTime(std::string key, engine::TimeSpan reachBack = {});
/// Declares the entry as a whole number, so that text in its place counts as damage.
bool DeclareWholeNumber(std::string key);

/// An int that is true when it is exactly 1.
bool GetFlag(std::string_view key, bool fallback = false);
void SetFlag(std::string_view key, bool value);

/// Decimal text, in its declared form.
std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0);
void SetLong(std::string_view key, std::int64_t value);

/// Milliseconds since 1970, read back in whole seconds. Absent or 0 is the earliest date.
engine::DateTime GetTime(std::string_view key);
void SetTime(std::string_view key, engine::DateTime value);

/// A JSON number without its fraction. Throws JsonError for anything else, and for one beyond an int.
int Truncate(const engine::Json& json);
/// Lists an int field that is read with Truncate.
void DescribeTruncated(engine::Fields& fields, std::string_view name, int& value);

/// Hands the entry's JSON to `read`, which throws JsonError for a wrong shape. False when there is no usable entry.
bool ReadJson(std::string_view key, const std::function<void(const engine::Json&)>& read);

/// The stored record, whose missing fields keep the values of `record`; none when there is no usable entry.
template <class T>
std::optional<T> GetRecord(std::string_view key, const T& record = {}) {
  T read = record;
  if (!ReadJson(key, [&](const engine::Json& json) {
        read = record;  // nothing of a text that failed halfway stays
        engine::FromJson(json, read);
      }))
    return std::nullopt;
  return read;
}

/// Whether a record's fields are each in their range, for a record type that states one.
template <class T>
concept HasRange = requires(const T& record) {
  { record.InRange() } -> std::convertible_to<bool>;
};

namespace detail {

template <class T>
struct Held {
  using type = T;
  static constexpr bool kOptional = false;
};
template <class T>
struct Held<std::optional<T>> {
  using type = T;
  static constexpr bool kOptional = true;
};

template <class T>
struct ItemOf {
  using type = void;
};
template <class T, class Allocator>
struct ItemOf<std::vector<T, Allocator>> {
  using type = T;
};

/// Whether `json`, an object, holds one of the fields of a record of type T; true when T has no fields of its own.
template <class T>
bool HoldsAField(const engine::Json& json) {
  const engine::Json fields = engine::ToJson(T{});
  if (!fields.IsObject() || fields.members().empty()) return true;  // a map, whose keys are its own
  for (const auto& [name, member] : json.members()) {
    if (fields.Find(name)) return true;
  }
  return false;
}

/// Throws JsonError when `json`, a record of type T, or one of its items, holds nothing of it.
template <class T>
void RequireSomething(const engine::Json& json, WhenEmpty empty) {
  using Record = typename Held<T>::type;
  using Item = typename ItemOf<Record>::type;
  // The game writes null only for an optional record that holds none.
  if (json.IsNull() && !Held<T>::kOptional) throw engine::JsonError("null in place of a record");
  if (json.IsArray()) {
    if (json.items().empty() && empty == WhenEmpty::kIsDamage) throw engine::JsonError("an empty list");
    if constexpr (!std::is_void_v<Item>) {
      for (const engine::Json& item : json.items()) {
        if (item.IsObject() && !HoldsAField<Item>(item)) throw engine::JsonError("an item with none of its fields");
      }
    }
  } else if (json.IsObject() && !HoldsAField<Record>(json)) {
    throw engine::JsonError("an object with none of the record's fields");
  }
}

/// Throws JsonError when the record, or one of its items, holds a field out of its range.
template <class T>
void RequireInRange(const T& record) {
  using Record = typename Held<T>::type;
  using Item = typename ItemOf<Record>::type;
  const Record* held = nullptr;
  if constexpr (Held<T>::kOptional) {
    if (!record) return;
    held = &*record;
  } else {
    held = &record;
  }
  if constexpr (HasRange<Record>) {
    if (!held->InRange()) throw engine::JsonError("a field out of its range");
  }
  if constexpr (!std::is_void_v<Item>) {
    if constexpr (HasRange<Item>) {
      for (const Item& item : *held) {
        if (!item.InRange()) throw engine::JsonError("an item with a field out of its range");
      }
    }
  }
}

}  // namespace detail

template <class T>
bool DeclareRecord(std::string key, WhenEmpty empty) {
  return DeclareForm(std::move(key), [empty](const std::string& text) {
    const engine::Json json = engine::Json::Parse(text);
    T record{};
    engine::FromJson(json, record);
    detail::RequireSomething<T>(json, empty);
    detail::RequireInRange(record);
  });
}

template <class T>
void SetRecord(std::string_view key, const T& record) {
  engine::prefs::SetString(key, engine::ToJson(record).Dump());
}

}  // namespace quillmar::stored
