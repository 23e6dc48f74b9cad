/*
 * Picks an authored name and, in up to about two of five draws, adds a number that fits the room
 * left.
 */
#include "data/ranked/name_generator.h"

#include <algorithm>
#include <array>

#include "data/ranked/name_lists.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

constexpr int kLongestName = 12;
constexpr float kBareNameChance = 0.6f;
/// A name's number stays below this, by the digits there is room for.
constexpr std::array kNumberLimits{0, 9, 99, 999};

}  // namespace

std::span<const std::string> NameGenerator::UserNames() { return NameLists::Instance().UserNames; }

std::string NameGenerator::GetRandomName() {
  const std::string& name = engine::Random::Pick(NameLists::Instance().UserNames);
  // A 10-character name leaves 2 digits, so the limit is 99 and the number 0 to 98. A drawn 0
  // leaves the name bare, as does a name of 12 characters, whose limit is 0.
  const auto digits = std::clamp<std::ptrdiff_t>(kLongestName - std::ssize(name), 0, std::ssize(kNumberLimits) - 1);
  const int number = engine::Random::Range(0, kNumberLimits[digits]);
  const bool numbered = engine::Random::Value() > kBareNameChance && number > 0;
  return numbered ? name + std::to_string(number) : name;
}

}  // namespace quillmar
