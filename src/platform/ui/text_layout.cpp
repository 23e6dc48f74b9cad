/*
 * Breaks text into lines and runs at the largest tried size that fits. ReadLetters strips the tags
 * and measures each letter once at size 1, so LayOutText can try smaller sizes by breaking the
 * same letters again with a scaled room. BreakLines cuts the lines, Fits judges them, and FillLine
 * turns the accepted ones into runs in real units. The letters and breaks live in static buffers
 * that every call overwrites and whose memory the next one reuses.
 */
#include "platform/ui/text_layout.h"

#include "platform/draw/font.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

// Each try has 95% of the size before it: 40, 38, 36.1 and so on.
constexpr float kShrinkStep = 0.95f;
/// The height that a line needs at least, in capitals: room for descenders.
constexpr float kTightLine = 1.25f;
/// A rectangle that was fitted to the text must hold it again despite rounding.
constexpr float kTolerance = 1.001f;

struct Letter {
  char32_t code;
  const Font* font;
  std::optional<Color> color;
  /// At size 1.
  float advance;
};

/// The letters from `begin` up to `end` make one line.
struct Span {
  std::size_t begin, end;
  float width;
};

struct Breaks {
  std::vector<Span> lines;
  float width = 0;
  bool splitsWord = false;
};

/// The tags that are open at a place in a text.
class Markup {
 public:
  /// Takes a known tag off the front of the text.
  bool Take(std::string_view& text) {
    // The text must not be empty here. A '<' without a '>' or with an unknown tag leaves the text
    // untouched, and ReadLetters then takes the '<' as an ordinary letter.
    const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }
  bool isBold() const { return bold; }
  std::optional<Color> color() const { return colors.empty() ? std::nullopt : std::optional(colors.back()); }

 private:
  bool Apply(std::string_view written) {
    constexpr std::string_view kColor = "color=";
    const std::string tag = ToLower(written);
    if (tag == "b" || tag == "/b") {
      // Bold is a flag and does not nest: in "<b><b>x</b>y" the y is plain. Colours do nest, and
      // closing one brings back the one around it.
      bold = tag == "b";
    } else if (tag == "/color") {
      // A closing tag with nothing to close is still swallowed.
      if (!colors.empty()) colors.pop_back();
    } else if (const auto named = tag.starts_with(kColor) ? Color::Parse(tag.substr(kColor.size())) : std::nullopt) {
      colors.push_back(*named);
    } else {
      return false;
    }
    return true;
  }

  std::vector<Color> colors;
  bool bold = false;
};

void ReadLetters(std::string_view text, const TextStyle& style, std::vector<Letter>& letters) {
  letters.clear();
  Markup markup;
  while (!text.empty()) {
    if (style.tags && markup.Take(text)) continue;
    const char32_t code = TakeLetter(text);
    if (code == '\r') continue;
    const Font* font = markup.isBold() ? &Font::Bold() : style.font;
    // The letter before is the last one kept, so a tag between two letters does not part them for
    // the font. A line feed stays in the list to end its line, but has no width.
    const float advance = code == '\n' ? 0 : font->Advance(code, letters.empty() ? 0 : letters.back().code, 1);
    letters.push_back({code, font, markup.color(), advance});
  }
}

/// Chinese and Japanese are written without spaces, and break between any two letters.
bool BreaksAnywhere(char32_t code) { return code >= U'\u2E80' && code <= U'\u9FFF'; }

/// The longest line from `begin` that is no wider than `room`, or that has only one letter.
Span TakeLine(const std::vector<Letter>& letters, std::size_t begin, float room, bool& splitsWord) {
  Span line{begin, begin, 0};
  std::optional<Span> lastBreak;
  for (; line.end < letters.size() && letters[line.end].code != '\n'; ++line.end) {
    const Letter& letter = letters[line.end];
    const bool started = line.end > begin;
    const char32_t previous = started ? letters[line.end - 1].code : U' ';
    // The break is noted before the letter is added, so a space falls outside the line while a
    // hyphen stays on it. Only the first of several spaces counts, which keeps trailing ones out
    // of the width. With advances of 0.5 and a room of 2, "ab cd" notes a break after "ab", finds
    // no room for the d, and returns "ab" with width 1.
    if (previous != ' ' && (letter.code == ' ' || previous == '-' || BreaksAnywhere(letter.code))) lastBreak = line;
    // The first letter is taken however wide it is; otherwise BreakLines would get an empty line
    // and never move on.
    if (started && room > 0 && line.width + letter.advance > room) {
      splitsWord = splitsWord || !lastBreak;
      return lastBreak.value_or(line);
    }
    line.width += letter.advance;
  }
  return line;
}

/// Widths are at size 1; a `room` of 0 breaks only at line feeds.
void BreakLines(const std::vector<Letter>& letters, float room, Breaks& breaks) {
  breaks.lines.clear();
  breaks.width = 0;
  breaks.splitsWord = false;
  for (std::size_t next = 0; next < letters.size();) {
    const Span line = TakeLine(letters, next, room, breaks.splitsWord);
    breaks.lines.push_back(line);
    breaks.width = std::max(breaks.width, line.width);
    // Spaces at a wrap vanish, and a line feed right behind them ends the same line rather than
    // adding an empty one. Spaces after a line feed stay as an indent. "a\n\nb" gives three lines,
    // "a\n" only one.
    next = line.end;
    while (next < letters.size() && letters[next].code == ' ') ++next;
    if (next < letters.size() && letters[next].code == '\n') ++next;
  }
}

// The last line counts with its capitals instead of a full line height. With a line height of 30,
// capitals of 20 and a spacing of 1, three lines need 2 * 30 + 20 * 1.25 = 85.
bool Fits(const Breaks& breaks, const TextStyle& style, float size) {
  const float further = static_cast<float>(breaks.lines.size()) - 1;
  const float height =
      further * style.font->LineHeight(size) * style.lineSpacing + style.font->CapHeight(size) * kTightLine;
  return (style.room.x <= 0 || breaks.width * size <= style.room.x * kTolerance) &&
         (style.room.y <= 0 || height <= style.room.y * kTolerance);
}

void FillLine(const std::vector<Letter>& letters, const Span& span, float size, TextLayout::Line& line) {
  line.runs.clear();
  line.width = 0;
  for (std::size_t i = span.begin; i < span.end; ++i) {
    const Letter& letter = letters[i];
    // A run's x is the width of the line so far, so runs can be drawn without measuring those
    // before them.
    if (line.runs.empty() || line.runs.back().font != letter.font || line.runs.back().color != letter.color)
      line.runs.push_back({{}, letter.font, letter.color, line.width});
    line.runs.back().text += EncodeUtf8({&letter.code, 1});
    line.width += letter.advance * size;
  }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
  TextLayout layout;
  LayOutText(text, style, layout);
  return layout;
}

void LayOutText(std::string_view text, const TextStyle& style, TextLayout& layout) {
  static std::vector<Letter> letters;
  static Breaks breaks;
  ReadLetters(text, style, letters);
  layout.size = style.size;
  // Breaking divides by the size, so a size of 0 must not get past here.
  if (letters.empty() || style.size <= 0) {
    layout = {.size = style.size};
    return;
  }

  const float smallest = style.minSize > 0 ? style.minSize : style.size;
  // The lower bound makes the last try exactly the smallest size: from 20 down to 18 it tries 20,
  // 19, 18.05 and 18. Without a minSize there is one try.
  for (;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
    BreakLines(letters, style.wrap ? style.room.x * kTolerance / layout.size : 0, breaks);
    layout.overflows = !Fits(breaks, style, layout.size);
    // A word cut in two also calls for a smaller size, even if everything fits. At the smallest
    // size the cut is accepted and does not count as overflow.
    if (layout.size <= smallest || !(layout.overflows || breaks.splitsWord)) break;
  }
  layout.lines.resize(breaks.lines.size());
  for (std::size_t i = 0; i < breaks.lines.size(); ++i)
    FillLine(letters, breaks.lines[i], layout.size, layout.lines[i]);
  layout.lineHeight = style.font->LineHeight(layout.size) * style.lineSpacing;
  // Every line counts in full here, unlike in Fits, so the extent can be higher than the room of a
  // text that fits.
  layout.extent = {breaks.width * layout.size, layout.lineHeight * static_cast<float>(layout.lines.size())};
}

}  // namespace engine
