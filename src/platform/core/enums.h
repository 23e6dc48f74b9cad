#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an `enum class` whose values lie in 0..39, taken from the compiler, so that no table repeats them.

namespace engine {
namespace detail {

inline constexpr int kEnumLimit = 40;

/// The compiler spells the signature "... [with auto V = Kind::NAME; ...]", or "(Kind)7" for a value without a name.
template <auto V>
constexpr std::string_view SpelledName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("V = ") + 4);
  text = text.substr(0, text.find_first_of(";]"));
  const std::size_t start = text.find_last_of(":)") + 1;
  return text[start - 1] == ')' ? std::string_view() : text.substr(start);
}

template <class E, int... I>
constexpr std::array<std::string_view, kEnumLimit> SpelledNames(std::integer_sequence<int, I...>) {
  return {SpelledName<static_cast<E>(I)>()...};
}

template <class E>
inline constexpr auto kEnumNames = SpelledNames<E>(std::make_integer_sequence<int, kEnumLimit>());

}  // namespace detail

/// Empty for a value without a name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < detail::kEnumLimit ? detail::kEnumNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int index = 0; index < detail::kEnumLimit && !name.empty(); ++index)
    if (detail::kEnumNames<E>[index] == name) return static_cast<E>(index);
  return std::nullopt;
}

/// Every named value, ascending.
template <class E>
constexpr auto EnumValues() {
  constexpr std::size_t kCount = [] {
    std::size_t named = 0;
    for (const std::string_view name : detail::kEnumNames<E>) named += !name.empty();
    return named;
  }();
  std::array<E, kCount> values{};
  std::size_t next = 0;
  for (int index = 0; index < detail::kEnumLimit; ++index)
    if (!detail::kEnumNames<E>[index].empty()) values[next++] = static_cast<E>(index);
  return values;
}

}  // namespace engine
