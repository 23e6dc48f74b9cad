#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A value that only moves on, such as the moment of the day's login, the last day a pack paid or the count of days
/// played, is kept twice: under its key and under its copy's. A damaged entry comes back from the backup of the last
/// start, which can be a run behind, or not at all; taken alone, that copy would count a day again or pay again what
/// was paid since. Both are always written together, so the later of the two counts; but a copy beyond what the game
/// can have written by now (a moment ahead of the clock, a payday after today) is damage, never the later copy.
namespace engine::prefs {

/// The copy that counts of the two, none when neither reads. A copy beyond `latest` yields to the other; of two beyond
/// it, as after the clock was set back, the nearer counts.
template <class T>
std::optional<T> LaterCopy(std::optional<T> first, std::optional<T> second, T latest) {
  const auto beyond = [latest](const std::optional<T>& copy) { return copy && *copy > latest; };
  if (beyond(first) && beyond(second)) return std::min(*first, *second);
  if (beyond(first)) first.reset();
  if (beyond(second)) second.reset();
  if (!first || !second) return first ? first : second;
  return std::max(*first, *second);
}

/// Tells the player that two copies that the game writes together differed, and the one that counts took the other's
/// place.
void ToldCopiesDiffered(std::string_view key);

/// One value kept twice, as its owner declares it, once: its two keys, how a copy reads and is written, and the bound
/// of what the game can have written by now.
template <class T>
struct KeptTwice {
  std::string key, copyKey;
  /// The latest value the game can have written by now.
  std::function<T()> latest;
  /// The copy under that key, after the getters' mend; none when it is absent or does not read.
  std::function<std::optional<T>(std::string_view key)> read;
  std::function<void(std::string_view key, const T& value)> write;

  /// The copy that counts, or `fallback` when none does. A copy that lags behind, lies beyond the bound or was lost is
  /// brought to the one that counts; the player is told when both read and differed.
  T Get(T fallback) const { return Find().value_or(fallback); }

  /// The same, none when no copy counts.
  std::optional<T> Find() const {
    const std::optional<T> first = read(key), second = read(copyKey);
    const std::optional<T> later = LaterCopy(first, second, latest());
    if (later && (first != later || second != later)) {
      if (first && second) ToldCopiesDiffered(key);
      Set(*later);
    }
    return later;
  }

  void Set(const T& value) const {
    write(key, value);
    write(copyKey, value);
  }
};

/// A whole number kept twice, as an int entry under each key.
KeptTwice<int> WholeNumberTwice(std::string key, std::string copyKey, std::function<int()> latest);

}  // namespace engine::prefs
