/*
 * Turns a theme name or a hex code into a colour, trying the names first and giving nothing for
 * malformed text.
 */
#include "platform/core/color.h"

#include <charconv>
#include <utility>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
  static constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"ink", kInk}, {"cream", kCream}, {"gold", kGold},   {"slate", kSlate}, {"blue", kBlue},
      {"red", kRed}, {"green", kGreen}, {"white", kWhite}, {"black", kBlack}, {"clear", kClear}};
  for (const auto& [name, color] : kNamed)
    if (name == text) return color;
  if (!text.starts_with('#')) return std::nullopt;

  text.remove_prefix(1);
  unsigned hex = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hex, 16);
  // Every character must have been read, which refuses "#12g"; a bare "#" fails with an error.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Doubles each digit: "#f80" gives 0xff0000 + 0x8800 + 0, the same as "#ff8800".
  if (text.size() == 3) return Rgb((hex & 0xf00) * 0x1100 + (hex & 0xf0) * 0x110 + (hex & 0xf) * 0x11);
  if (text.size() == 6) return Rgb(hex);
  if (text.size() == 8) return Rgb(hex >> 8).WithAlpha(static_cast<float>(hex & 0xff) / 255);
  return std::nullopt;
}

}  // namespace engine
