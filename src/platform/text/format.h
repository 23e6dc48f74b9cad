#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// A value for a placeholder: nothing, a number or a text.
class FormatArg {
 public:
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  template <std::integral T>
  FormatArg(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatArg(float number) : value(number) {}
  FormatArg(double number) : value(number) {}
  FormatArg(std::string text) : value(std::move(text)) {}
  FormatArg(std::string_view text) : value(std::string(text)) {}
  FormatArg(const char* text) : value(std::string(text)) {}

  /// The value as text. A number takes a pattern of "0", "#" and "." ("00", "0.0", "0.##"), or a letter with a count of
  /// digits: "d2" pads, "f1" fixes the decimals, "n0" also groups thousands. Halves round away from zero.
  std::string ToString(std::string_view pattern = {}) const;

 private:
  std::variant<std::string, std::int64_t, float, double> value;
};

/// Fills the placeholders "{0}", "{1:00}" and "{2,-5}" (a width); "{{" and "}}" stand for braces. Throws
/// std::invalid_argument for a malformed placeholder or one without an argument.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::initializer_list<FormatArg> list{FormatArg(args)...};
  return FormatList(format, list);
}

/// The default text of a float: at most 7 significant digits, whatever the locale ("0.3", "12", "1E+10").
std::string FloatText(float number);

/// These read the whole text, apart from white space around it, and give none for anything else or an overflow.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
