#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace engine {

/// Channels run from 0 to 1; the default is opaque white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name of the theme: ink, cream, gold, slate, blue, red, green, white,
  /// black, clear.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color Rgb(unsigned hex) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}
constexpr Color Lerp(Color from, Color to, float t) { return Mix(from, to, Clamp01(t)); }

inline constexpr Color kWhite{}, kBlack{0, 0, 0, 1}, kClear{1, 1, 1, 0};
inline constexpr Color kInk = Rgb(0x1b1830), kCream = Rgb(0xfff3d6), kGold = Rgb(0xffc94a), kSlate = Rgb(0x2c2a4e);
inline constexpr Color kBlue = Rgb(0x38a8ff), kRed = Rgb(0xff5a48), kGreen = Rgb(0x6fd65a);

}  // namespace engine
