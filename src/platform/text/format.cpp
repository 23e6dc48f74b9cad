/*
 * Turns numbers into text by pattern, fills placeholders, and parses numbers back. FormatList
 * copies plain text and hands each placeholder to Fill, which picks the argument and has it format
 * itself. Integers and reals both become a bare string of digits whose tail is the decimals, and
 * one routine lays it out with sign, padding and grouping. Malformed patterns and placeholders
 * throw, while text that is not a number parses to none.
 */
#include "platform/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/text/strings.h"

namespace engine {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// This and the width limit below bound how much text a letter pattern or a placeholder's width can
// ask for.
constexpr int kMostDigits = 99;
constexpr int kMostWidth = 999;

/// What a pattern asks of a number.
struct NumberStyle {
  // For example, "#,##0.0#" gives 1 whole digit, 1 to 2 decimals, and grouping.
  int wholeDigits = 1;
  int leastDecimals = 0;
  int mostDecimals = 0;
  bool grouped = false;
};

NumberStyle ReadLetterPattern(std::string_view pattern) {
  const char letter = ToLower(pattern.substr(0, 1)).front();
  // Without a count, "d" means one digit and the others two decimals. A count that does not parse,
  // as in "dd", is none and ends in the throw.
  const std::optional<int> count = pattern.size() > 1 ? ParseInt(pattern.substr(1)) : letter == 'd' ? 1 : 2;
  if (count && *count >= 0 && *count <= kMostDigits) {
    if (letter == 'd') return {.wholeDigits = std::max(*count, 1)};
    if (letter == 'f' || letter == 'n') return {1, *count, *count, letter == 'n'};
  }
  throw std::invalid_argument(fmt::format("unknown number pattern \"{}\"", pattern));
}

NumberStyle ReadPattern(std::string_view pattern) {
  if (pattern.find_first_not_of("0#.,") != pattern.npos) return ReadLetterPattern(pattern);
  const std::string_view whole = pattern.substr(0, pattern.find('.'));
  // The min covers a pattern without a point: for "00" the start would be 3, beyond the end, and
  // substr would throw.
  const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));
  return {static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(std::ranges::count(decimals, '0')),
          static_cast<int>(decimals.size()), Contains(whole, ",")};
}

/// Lays out `digits`, the last `style.mostDecimals` of which are decimals.
std::string LayOut(std::string digits, bool negative, const NumberStyle& style) {
  // A zero loses all its digits here, which the next line uses to drop its sign: -0.04 shown with
  // "0.0" is "0.0", not "-0.0".
  digits.erase(0, digits.find_first_not_of('0'));
  negative = negative && !digits.empty();
  // Pads so that the split below has all its decimals: "5" with "0.00" becomes "005", then "0" and
  // "05".
  digits = fmt::format("{:0>{}}", digits, style.wholeDigits + style.mostDecimals);
  std::string decimals = digits.substr(digits.size() - style.mostDecimals);
  std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
  while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  // Works from the right, so earlier positions stay valid: 1234567 gets commas at 4 and then 1.
  // Stopping above 0 avoids a comma before "123".
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, ",");
  return (negative ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

std::string IntegerText(std::int64_t number, std::string_view pattern) {
  std::string digits = std::to_string(number);
  if (pattern.empty()) return digits;
  const NumberStyle style = ReadPattern(pattern);
  // Cutting the minus off the text, rather than negating the number, also works for the smallest
  // 64-bit value. The zeros stand in for the decimals: 12 with "0.0" is passed on as "120".
  return LayOut(digits.substr(number < 0 ? 1 : 0) + std::string(style.mostDecimals, '0'), number < 0, style);
}

std::string RealText(double number, int significantDigits, std::string_view pattern) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  // The test for zero also catches negative zero, which would otherwise print as "-0".
  if (pattern.empty()) return number == 0 ? "0" : fmt::format("{:.{}G}", number, significantDigits);
  const NumberStyle style = ReadPattern(pattern);
  // Going through the significant digits makes 0.35f round as the 0.35 it stands for.
  const double scaled = std::abs(number) * std::pow(10.0, style.mostDecimals);
  // With "0.0", 0.35f scales to about 3.49999994; seven digits make that 3.5, which rounds to 4
  // and shows as "0.4". Rounded directly, it would be "0.3".
  const double shown = ParseDouble(fmt::format("{:.{}G}", scaled, significantDigits)).value_or(scaled);
  return LayOut(fmt::format("{:.0f}", std::round(shown)), number < 0, style);
}

/// Fills "index,width:pattern".
std::string Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  // Split at the colon first, so that a comma in the pattern, as in "{0:#,##0}", is not taken for
  // a width.
  const std::string_view head = placeholder.substr(0, placeholder.find(':'));
  const std::size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(args) || !width || *width < -kMostWidth || *width > kMostWidth) {
    throw std::invalid_argument(fmt::format("cannot fill the placeholder {{{}}}", placeholder));
  }
  const std::string text = args[*index].ToString(placeholder.substr(std::min(head.size() + 1, placeholder.size())));
  // Counts characters rather than bytes, so accented text lines up. Text longer than the width is
  // kept whole.
  const std::string padding(std::max(0, std::abs(*width) - CharacterCount(text)), ' ');
  return *width < 0 ? text + padding : padding + text;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  const std::string trimmed = Trim(text);
  // from_chars does not take a leading plus, so it is skipped here; "+-5" keeps its plus and is
  // therefore refused.
  const bool plus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
  const char* end = trimmed.data() + trimmed.size();
  T number{};
  const auto [stop, error] = std::from_chars(trimmed.data() + (plus ? 1 : 0), end, number);
  // Reading must reach the end, which refuses "12px". The last test refuses "inf" and "nan", which
  // from_chars reads as numbers.
  if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) return std::nullopt;
  return number;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return IntegerText(*number, pattern);
  if (const auto* number = std::get_if<float>(&value)) return RealText(*number, kFloatDigits, pattern);
  if (const auto* number = std::get_if<double>(&value)) return RealText(*number, kDoubleDigits, pattern);
  // A text ignores the pattern; an argument holding nothing is an empty text.
  return std::get<std::string>(value);
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const char character = format[at];
    if (character != '{' && character != '}') {
      text += character;
    } else if (at + 1 < format.size() && format[at + 1] == character) {
      text += format[++at];
    } else {
      const std::size_t end = format.find('}', at);
      // Searching from `at` finds a single closing brace at once, while an opening brace that is
      // never closed finds none.
      if (end == at || end == format.npos) throw std::invalid_argument(fmt::format("lone brace in \"{}\"", format));
      text += Fill(format.substr(at + 1, end - at - 1), args);
      at = end;
    }
  }
  return text;
}

std::string FloatText(float number) { return RealText(number, kFloatDigits, {}); }

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseNumber<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace engine
