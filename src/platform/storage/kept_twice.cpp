#include "platform/storage/kept_twice.h"

#include <variant>

#include "platform/storage/prefs.h"

namespace engine::prefs {
namespace {

/// The entry after the getter has mended it, if it is a whole number.
std::optional<int> WholeNumberAt(std::string_view key) {
  GetInt(key);
  const auto found = All().find(key);
  if (found == All().end() || !std::holds_alternative<int>(found->second)) return std::nullopt;
  return std::get<int>(found->second);
}

}  // namespace

int GetLater(std::string_view key, std::string_view copyKey, int fallback, std::optional<int> limit) {
  const std::optional<int> first = WholeNumberAt(key), second = WholeNumberAt(copyKey);
  const std::optional<int> later = LaterCopy(first, second, limit);
  if (!later) return fallback;
  if (first != later || second != later) SetTwice(key, copyKey, *later);
  return *later;
}

void SetTwice(std::string_view key, std::string_view copyKey, int value) {
  SetInt(key, value);
  SetInt(copyKey, value);
}

}  // namespace engine::prefs
