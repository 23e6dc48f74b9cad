/*
 * Supplies the int version of KeptTwice, with a reader that looks the entry up in the store and a
 * writer that uses SetInt, and tells the player and the log when two copies differed.
 */
#include "platform/storage/kept_twice.h"

#include <utility>
#include <variant>

#include "platform/core/log.h"
#include "platform/storage/prefs.h"

namespace engine::prefs {
namespace {

/// The entry after the getter has mended it, if it is a whole number.
std::optional<int> WholeNumberAt(std::string_view key) {
  // Called for its mending alone; the lookup must follow it, and gives none for an absent entry.
  GetInt(key);
  const auto found = All().find(key);
  if (found == All().end() || !std::holds_alternative<int>(found->second)) return std::nullopt;
  return std::get<int>(found->second);
}

}  // namespace

void ToldCopiesDiffered(std::string_view key) {
  LogWarning("The two copies of the saved entry \"{}\" differed; the one the game can have written last counts", key);
  Report(Notice::EntryRestored);
}

KeptTwice<int> WholeNumberTwice(std::string key, std::string copyKey, std::function<int()> latest) {
  return {std::move(key), std::move(copyKey), std::move(latest), WholeNumberAt,
          [](std::string_view name, const int& value) { SetInt(name, value); }};
}

}  // namespace engine::prefs
