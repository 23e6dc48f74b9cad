#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them depends on the locale.
namespace engine {

/// Every piece between separators, empty ones included; the empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitSkippingEmpty(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string Trim(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// The first character in upper case, the rest as it is.
std::string Capitalize(std::string_view text);

/// The text in lines of at most `columns` characters: each of its lines is broken between words, and a word too long
/// for a line (a path, say) on lines of its own, after a '/' where one falls in the line.
std::string WrapLines(std::string_view text, int columns);

/// The number of characters, which is not the number of bytes.
int CharacterCount(std::string_view text);

/// Bytes that are not UTF-8 become replacement characters, as do code points that are no characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

bool IsWhiteSpace(char32_t character);

}  // namespace engine
