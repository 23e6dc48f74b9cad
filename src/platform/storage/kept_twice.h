#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

/// A value that only moves on, such as the moment of the day's login, the last day a pack paid or the count of days
/// played, is kept twice: under its key and under its copy's. A damaged entry comes back from the backup of the last
/// start, which can be a run behind, or not at all; taken alone, that copy would count a day again or pay again what
/// was paid since. Both are always written together, so the later of the two counts.
namespace engine::prefs {

/// The copy that counts of the two, none when neither reads. A copy that lies beyond `limit` (a moment ahead of now)
/// while the other does not is damage, not a later value.
template <class T>
std::optional<T> LaterCopy(std::optional<T> first, std::optional<T> second, std::optional<T> limit = std::nullopt) {
  if (!first || !second) return first ? first : second;
  if (limit && (*first > *limit) != (*second > *limit)) return std::min(*first, *second);
  return std::max(*first, *second);
}

/// The whole number kept under `key` and `copyKey`, the later copy counting, or `fallback` when neither reads. A copy
/// that lags behind, or was lost, is brought to the one that counts.
int GetLater(std::string_view key, std::string_view copyKey, int fallback = 0, std::optional<int> limit = std::nullopt);
/// Writes the whole number under both keys.
void SetTwice(std::string_view key, std::string_view copyKey, int value);

}  // namespace engine::prefs
