/*
 * Splits, joins, trims, wraps and changes the case of UTF-8 text. Searching and splitting work on
 * bytes, while whatever depends on characters decodes to code points first and encodes again
 * afterwards. Bytes that are not valid UTF-8 become replacement characters on that way instead of
 * failing.
 */
#include "platform/text/strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = U'\uFFFD';
constexpr std::string_view kAsciiWhiteSpace = " \t\n\v\f\r";

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string characters = DecodeUtf8(text);
  for (char32_t& character : characters) character = map(character);
  return EncodeUtf8(characters);
}

}  // namespace

// Gives one piece more than there are separators, so "a,,b" has an empty piece in the middle and
// an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever without removing anything; the text is then
  // left as one piece.
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitSkippingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so that a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kAsciiWhiteSpace);
  // Text of white space alone has to leave here, as substr throws for a start of npos.
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kAsciiWhiteSpace) - first + 1));
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // What was put in is not searched again, so replacing "a" with "aa" ends. An empty `from` leaves
  // the text unchanged.
  return Join(Split(text, from), to);
}

std::string ToUpper(std::string_view text) { return MapCharacters(text, &utf8proc_toupper); }
std::string ToLower(std::string_view text) { return MapCharacters(text, &utf8proc_tolower); }

std::string Capitalize(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  if (!characters.empty()) characters.front() = utf8proc_toupper(characters.front());
  return EncodeUtf8(characters);
}

std::string WrapLines(std::string_view text, int columns) {
  // At least 1, so that `width - 1` below cannot wrap around and each cut takes something off the
  // word.
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, "\n")) {
    std::u32string line;
    const auto close = [&] {
      lines.push_back(EncodeUtf8(line));
      line.clear();
    };
    for (const std::string& piece : SplitSkippingEmpty(paragraph, " ")) {
      std::u32string word = DecodeUtf8(piece);
      if (word.size() > width) {  // on lines of its own, broken where a path would be
        if (!line.empty()) close();
        while (word.size() > width) {
          const std::size_t slash = word.find_last_of(U'/', width - 1);
          // The slash stays at the end of its line: "/data/saves" in 8 columns breaks into
          // "/data/" and "saves". A slash at 0 is passed over, as it would leave a line with
          // nothing else.
          const std::size_t cut = slash != std::u32string::npos && slash > 0 ? slash + 1 : width;
          line = word.substr(0, cut);
          close();
          word.erase(0, cut);
        }
      }
      // The 1 is the space between: "ab" and "cd" just fit in 5 columns.
      if (!line.empty() && line.size() + 1 + word.size() > width) close();
      if (!line.empty()) line += U' ';
      line += word;
    }
    // Also runs for a paragraph without words, which keeps blank lines.
    close();
  }
  return Join(lines, "\n");
}

int CharacterCount(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto length =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &character);
    characters += length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
    // A bad sequence costs one byte and gives one replacement character, so the loop moves on and
    // can pick up the next valid character.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  std::array<utf8proc_uint8_t, 4> bytes{};
  for (const char32_t character : characters) {
    // Surrogates and values above U+10FFFF have no UTF-8 form; replacing them also keeps each
    // character within the 4 bytes.
    const char32_t valid = utf8proc_codepoint_valid(character) ? character : kReplacementCharacter;
    text.append(bytes.begin(), bytes.begin() + utf8proc_encode_char(valid, bytes.data()));
  }
  return text;
}

bool IsWhiteSpace(char32_t character) {
  constexpr char32_t kNextLine = 0x85;
  // These are control characters to Unicode, so the separator categories below would miss them.
  if ((character >= U'\t' && character <= U'\r') || character == kNextLine) return true;
  const utf8proc_category_t category = utf8proc_category(character);
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace engine
