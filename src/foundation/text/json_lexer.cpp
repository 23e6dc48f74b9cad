/*
 * Decodes the text to one element per code point, then moves a single index through it, counting
 * lines as it skips white space. LookAhead tells the kind of the next token without taking it.
 * ParseString and the number readers start at the token's first character, so they must follow
 * LookAhead; after NextToken that character would be gone.
 */
#include "foundation/text/json_lexer.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace MyJson {
namespace {

using Token = Lexer::Token;

struct Spelling {
  std::u32string_view text;
  Token token;
};

// Matched as prefixes, so "trueish" gives True and leaves "ish" for the next call. No spelling
// begins another, so their order does not matter.
constexpr std::array<Spelling, 10> kSpellings{{{U"\"", Token::String},
                                               {U",", Token::Comma},
                                               {U":", Token::Colon},
                                               {U"{", Token::CurlyOpen},
                                               {U"}", Token::CurlyClose},
                                               {U"[", Token::SquaredOpen},
                                               {U"]", Token::SquaredClose},
                                               {U"true", Token::True},
                                               {U"false", Token::False},
                                               {U"null", Token::Null}}};
constexpr std::u32string_view kNumberStarts = U"-0123456789";
constexpr std::u32string_view kNumberCharacters = U"0123456789+-.eE";
constexpr std::u32string_view kEscapeLetters = U"\"\\/bfnrt";
// Paired with kEscapeLetters by position: "n" is at index 5 there, and the line feed is at index 5
// here. Change both together.
constexpr std::u32string_view kEscapeMeanings = U"\"\\/\b\f\n\r\t";
constexpr std::size_t kCodeUnitDigits = 4;

std::optional<char32_t> ParseCodeUnit(std::u32string_view digits) {
  const std::string text = engine::EncodeUtf8(digits);
  unsigned unit = 0;
  const char* stop = std::from_chars(text.data(), text.data() + text.size(), unit, 16).ptr;
  // All four digits must be used. "12G4" stops after two, and a text that ends early stops short
  // as well; both give none.
  return stop == text.data() + kCodeUnitDigits ? std::optional<char32_t>(unit) : std::nullopt;
}

/// Appends a UTF-16 code unit, joining the second half of a surrogate pair to the first.
void AppendCodeUnit(std::u32string& text, char32_t unit) {
  constexpr char32_t kHigh = 0xD800, kLow = 0xDC00, kSpan = 0x400, kFirstPaired = 0x10000;
  // The subtraction is unsigned, so a unit below the range wraps to a huge number and one
  // comparison tests both ends. D83D then DE00 gives 10000 + 3D * 400 + 200 = 1F600, all in
  // hexadecimal. A half without its partner is kept as it is.
  if (unit - kLow < kSpan && !text.empty() && text.back() - kHigh < kSpan) {
    text.back() = kFirstPaired + (text.back() - kHigh) * kSpan + (unit - kLow);
  } else {
    text += unit;
  }
}

}  // namespace

Lexer::Lexer(std::string_view text) : json(engine::DecodeUtf8(text)) {}

void Lexer::Reset() {
  index = 0;
  line = 1;
  success = true;
}

void Lexer::SkipWhiteSpaces() {
  for (; index < json.size() && engine::IsWhiteSpace(json[index]); ++index) {
    if (json[index] == U'\n') ++line;
  }
}

Token Lexer::LookAhead() {
  SkipWhiteSpaces();
  // Taken after the white space, so going back never passes a line break again and each is counted
  // once.
  const std::size_t start = index;
  const Token token = NextToken();
  index = start;
  return token;
}

Token Lexer::NextToken() {
  SkipWhiteSpaces();
  for (const auto& [text, token] : kSpellings) {
    if (!Rest().starts_with(text)) continue;
    index += text.size();
    return token;
  }
  if (index == json.size() || kNumberStarts.find(json[index]) == kNumberStarts.npos) return Token::None;
  ++index;
  return Token::Number;
}

std::optional<std::string> Lexer::ParseString() {
  SkipWhiteSpaces();
  // The limit keeps the index within the text when nothing is left; the loop is then skipped and
  // the call fails.
  index = std::min(index + 1, json.size());
  std::u32string text;
  while (index < json.size()) {
    const char32_t character = json[index++];
    if (character == U'"') return engine::EncodeUtf8(text);
    if (character != U'\\') {
      text += character;
    } else if (!ReadEscape(text)) {
      break;
    }
  }
  success = false;
  return std::nullopt;
}

bool Lexer::ReadEscape(std::u32string& text) {
  if (index == json.size()) return false;
  const char32_t letter = json[index++];
  if (letter == U'u') {
    const std::optional<char32_t> unit = ParseCodeUnit(Rest().substr(0, kCodeUnitDigits));
    if (!unit) return false;
    AppendCodeUnit(text, *unit);
    index += kCodeUnitDigits;
  } else if (const std::size_t known = kEscapeLetters.find(letter); known != kEscapeLetters.npos) {
    text += kEscapeMeanings[known];
  }
  return true;
}

std::string Lexer::TakeNumber() {
  SkipWhiteSpaces();
  // Takes the longest run, well formed or not: "1-2" is one number, not a 1 followed by a -2.
  const std::u32string_view run = Rest().substr(0, Rest().find_first_not_of(kNumberCharacters));
  index += run.size();
  return engine::EncodeUtf8(run);
}

float Lexer::ParseFloatNumber() { return engine::ParseFloat(TakeNumber()).value_or(0); }
double Lexer::ParseDoubleNumber() { return engine::ParseDouble(TakeNumber()).value_or(0); }

}  // namespace MyJson
