/*
 * Parses an SVG file, rewrites one of its pictures as self-contained SVG text and has SDL_image
 * turn that into a bitmap. The constructor indexes the elements by id, and Picture picks the root
 * or a symbol for the Writer to walk. The Writer produces the body first, which collects the
 * gradients it refers to, and then puts their definitions in front. Links are looked up in the
 * file that `current` points to, so it has to change whenever writing crosses into a linked file.
 */
#include "platform/draw/raster/svg.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "platform/draw/raster/surface.h"

namespace engine {
namespace {

// Counts nested `use` elements along one path, not their total, so a sheet may hold any number
// side by side.
constexpr int kDeepestUse = 16;

[[noreturn]] void Fail(const XmlElement& element, std::string_view what) {
  throw std::runtime_error(fmt::format("line {}: {}", element.line, what));
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsGradient(const XmlElement& element) { return IsOneOf(element.name, {"linearGradient", "radialGradient"}); }

bool IsDrawn(const XmlElement& element) {
  return IsOneOf(element.name, {"g", "use", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// Skips a character wherever no number starts, so spaces, commas and units all act as separators:
// "0 0 24,24" gives four numbers and "10px" gives 10.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (const char *at = text.data(), *end = at + text.size(); at != end;) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    at = error == std::errc() ? next : at + 1;
  }
  return numbers;
}

float Number(const XmlElement& element, std::string_view key, float otherwise) {
  const std::vector<float> numbers = Numbers(element.Attribute(key));
  return numbers.empty() ? otherwise : numbers.front();
}

std::string_view Link(const XmlElement& element) {
  const std::string_view link = element.Attribute("href");
  return link.empty() ? element.Attribute("xlink:href") : link;
}

SvgFile::Frame ReadFrame(const XmlElement& element) {
  SvgFile::Frame frame{.width = Number(element, "width", 0), .height = Number(element, "height", 0)};
  // A viewBox of four numbers replaces width and height altogether; with any other count those two
  // stay in force, with the origin at zero.
  if (const auto box = Numbers(element.Attribute("viewBox")); box.size() == 4) frame = {box[0], box[1], box[2], box[3]};
  // Written as a negation so that a size that is not a number fails too.
  if (!(frame.width > 0 && frame.height > 0)) Fail(element, "needs a viewBox of four numbers, with a size above zero");
  if (const auto slice = Numbers(element.Attribute("data-slice")); !slice.empty()) {
    // Opposite borders may meet but not overlap: in a frame 24 wide, left 10 and right 14 pass,
    // while 10 and 16 fail.
    if (slice.size() != 4 || slice[0] + slice[2] > frame.width || slice[1] + slice[3] > frame.height) {
      Fail(element, "data-slice needs four borders that fit into the viewBox");
    }
    std::copy(slice.begin(), slice.end(), frame.slice.begin());
  }
  return frame;
}

std::string Recoloured(std::string value, const Palette& palette) {
  if (palette.empty()) return value;
  // The search goes on behind the '#' just handled, so a replacement is not itself looked up again
  // and a palette can swap two colours.
  for (std::size_t at = value.find('#'); at != std::string::npos; at = value.find('#', at + 1)) {
    std::string colour = value.substr(at, kPaletteColourLength);
    for (char& digit : colour) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    if (const auto found = palette.find(colour); found != palette.end())
      value.replace(at, kPaletteColourLength, found->second);
  }
  return value;
}

}  // namespace

/// Writes one picture, making up for what the rasteriser lacks: `use`, the opacity of nested groups, gradients
/// defined after their use, and gradient coordinates given as fractions.
class SvgFile::Writer {
 public:
  Writer(const SvgFile& file, const Palette& palette) : current(&file), palette(palette) {}

  // The body has to come before the head, because only writing it shows which gradients the head
  // must define.
  std::string Write(const XmlElement& picture, int width, int height) {
    out = "<g";
    if (&picture != &current->root) Attributes(current->root);  // Symbols inherit the sheet's stroke and fill.
    out += ">";
    // Calls Group directly, since Element would reject a root `<svg>` and skip a `<symbol>`.
    Group(picture, "", 1);
    std::string body = std::move(out);
    const Frame frame = ReadFrame(picture);
    // Without a kept aspect ratio the frame fills the bitmap exactly: a 24 by 24 frame drawn at 48
    // by 24 is stretched to double width.
    out = fmt::format(R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>)", width,
                      height, frame.x, frame.y, frame.width, frame.height);
    for (std::size_t i = 0; i < gradients.size(); ++i) Gradient(i);  // A gradient may link to more.
    return out + "</defs>" + body + "</g></svg>";
  }

 private:
  // An element together with its file, because the links inside the element count from that file.
  // Comparing both lets a gradient that is used repeatedly be defined once.
  struct Target {
    const SvgFile* file;
    const XmlElement* element;
    bool operator==(const Target&) const = default;
  };

  void Element(const XmlElement& element, float opacity) {
    if (element.name == "use") return Use(element, opacity);
    if (element.name == "g") return Group(element, "", opacity);
    if (IsOneOf(element.name, {"text", "image", "svg"})) Fail(element, fmt::format("<{}> is not drawn", element.name));
    // Definitions, titles, symbols and unknown elements are passed over silently here; a symbol is
    // drawn only through `use` or as the picture itself.
    if (!IsDrawn(element)) return;
    Open(element.name, element, opacity);
    out += "/>";
  }

  void Group(const XmlElement& group, std::string_view placement, float opacity) {
    opacity = Open("g", group, opacity);
    out += placement.empty() ? ">" : fmt::format(R"( transform="{}">)", placement);
    for (const XmlElement& child : group.children) Element(child, opacity);
    out += "</g>";
  }

  // Writes two nested groups, the outer with the attributes of the `use` and the inner with its
  // offset, and puts the target inside.
  void Use(const XmlElement& use, float opacity) {
    if (++useDepth > kDeepestUse) Fail(use, "<use> leads back to itself");
    // The link and the attributes of `use` belong to the file that contains it, so both are dealt
    // with before `current` moves to the target's file.
    const Target found = Resolve(use, Link(use));
    const XmlElement& target = *found.element;
    opacity = Open("g", use, opacity);
    out += fmt::format(R"svg(><g transform="translate({} {})")svg", Number(use, "x", 0), Number(use, "y", 0));
    const SvgFile* const user = std::exchange(current, found.file);
    // A target from another file inherits from its own root, which the groups written so far do
    // not include.
    if (current != user) Attributes(current->root);
    out += ">";
    if (target.name == "symbol") {
      Group(target, Fitted(use, target), opacity);
    } else {
      Element(target, opacity);
    }
    out += "</g></g>";
    current = user;
    --useDepth;
  }

  /// With a width and a height, a symbol is fitted into them; without, it keeps its own coordinates.
  static std::string Fitted(const XmlElement& use, const XmlElement& symbol) {
    const float width = Number(use, "width", 0), height = Number(use, "height", 0);
    if (width <= 0 || height <= 0) return {};
    const Frame frame = ReadFrame(symbol);
    // Read from right to left: the frame's centre goes to the origin, is scaled and then moved to
    // the middle of the given area. A 24 by 24 symbol in 48 by 36 is scaled by 1.5 to 36 by 36,
    // leaving 6 free on either side.
    return fmt::format("translate({} {}) scale({}) translate({} {})", width / 2, height / 2,
                       std::min(width / frame.width, height / frame.height), -frame.x - frame.width / 2,
                       -frame.y - frame.height / 2);
  }

  /// Writes a start tag but for its last bracket, and returns the opacity in force inside it.
  float Open(std::string_view name, const XmlElement& element, float opacity) {
    out += fmt::format("<{}", name);
    Attributes(element);
    const float own = Number(element, "opacity", 1);
    // The product with the surrounding opacities is written, as the rasteriser lets an inner value
    // replace the outer one: a shape of 0.5 in a group of 0.5 gets 0.25. Without an opacity of its
    // own, an element inherits the group's.
    if (own != 1) out += fmt::format(R"( opacity="{:.4f}")", opacity * own);
    return opacity * own;
  }

  void Attributes(const XmlElement& element) {
    for (const auto& [key, value] : element.attributes) {
      // Open writes the opacity itself, and ids are left out since an element used twice would
      // repeat them.
      if (key == "opacity" || key == "id") continue;
      if (value.starts_with("url(")) {
        // Takes what is between the brackets, so "url(#gold)" looks up "#gold" and may come out as
        // "url(#g0)".
        const std::size_t first = value.find('(') + 1;
        const std::string link = value.substr(first, value.find(')') - first);
        out += fmt::format(" {}=\"url(#{})\"", key, GradientId(element, link));
      } else {
        out += fmt::format(R"( {}="{}")", key, Recoloured(value, palette));
      }
    }
  }

  /// Gradients get new ids, since they may come from several files.
  std::string GradientId(const XmlElement& from, std::string_view link) {
    const Target gradient = Resolve(from, link);
    if (!IsGradient(*gradient.element))
      Fail(from, fmt::format("\"{}\" is no gradient; clips, masks and filters are not drawn", link));
    // The id is the position in `gradients`, so entries must not be removed or reordered once one
    // has been handed out.
    const std::size_t index = std::find(gradients.begin(), gradients.end(), gradient) - gradients.begin();
    if (index == gradients.size()) gradients.push_back(gradient);
    return fmt::format("g{}", index);
  }

  void Gradient(std::size_t index) {
    // Not set back afterwards: the body is finished by now, and each gradient sets its own file.
    current = gradients[index].file;
    // Refers to the parsed element and not into `gradients`, which may grow and move its items
    // when a link is followed below.
    const XmlElement& gradient = *gradients[index].element;
    const bool fractions = gradient.Attribute("gradientUnits") != "userSpaceOnUse";
    out += fmt::format(R"(<{} id="g{}")", gradient.name, index);
    if (!Link(gradient).empty()) out += fmt::format(R"( xlink:href="#{}")", GradientId(gradient, Link(gradient)));
    for (const auto& [key, value] : gradient.attributes) {
      // Fractions are the default units in SVG. They become percentages, 0.5 turning into 50%,
      // while values that already end in % are copied.
      if (fractions && IsOneOf(key, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) && !value.ends_with('%')) {
        out += fmt::format(R"( {}="{}%")", key, Number(gradient, key, 0) * 100);
      } else if (!IsOneOf(key, {"id", "href", "xlink:href"})) {
        out += fmt::format(R"( {}="{}")", key, value);
      }
    }
    out += ">";
    for (const XmlElement& stop : gradient.children) {
      // Stops go through Open so that the palette reaches their colours.
      Open(stop.name, stop, 1);
      out += "/>";
    }
    out += fmt::format("</{}>", gradient.name);
  }

  Target Resolve(const XmlElement& from, std::string_view link) const {
    const std::size_t hash = link.find('#');
    if (hash != std::string_view::npos && (hash == 0 || current->linkedFile)) {
      // "../ui/items.svg#gold" opens the file before the '#' and finds "gold" there, while "#gold"
      // stays in the current file. Without an opener, only the latter kind resolves.
      const SvgFile& file = hash == 0 ? *current : current->linkedFile(link.substr(0, hash));
      const auto found = file.byId.find(link.substr(hash + 1));
      if (found != file.byId.end()) return {&file, found->second};
    }
    Fail(from, fmt::format("the link \"{}\" leads nowhere", link));
  }

  const SvgFile* current;  ///< The file whose elements are being written.
  const Palette& palette;
  std::vector<Target> gradients;
  std::string out;
  int useDepth = 0;
};

SvgFile::SvgFile(std::string_view text, OpenLinked openLinked)
    : linkedFile(std::move(openLinked)), root(ParseXml(text)) {
  if (root.name != "svg") Fail(root, "expected <svg>");
  // The index keeps pointers into `root`, so the tree must not change or move from here on; the
  // deleted copy operations help to keep it in place.
  Index(root);
}

void SvgFile::Index(const XmlElement& element) {
  if (const std::string_view id = element.Attribute("id"); !id.empty()) {
    if (!byId.emplace(id, &element).second) Fail(element, fmt::format("the id \"{}\" is given twice", id));
    // Symbols without a view box are not listed, but links and lookups by id still find them.
    if (element.name == "symbol" && !element.Attribute("viewBox").empty()) symbols.push_back(&element);
  }
  for (const XmlElement& child : element.children) Index(child);
}

std::vector<std::string> SvgFile::Symbols() const {
  std::vector<std::string> ids;
  for (const XmlElement* symbol : symbols) ids.emplace_back(symbol->Attribute("id"));
  return ids;
}

bool SvgFile::Has(std::string_view symbol) const {
  // Looks at direct children only, so a sheet of nothing but symbols and definitions has no
  // picture of its own.
  if (symbol.empty()) return std::any_of(root.children.begin(), root.children.end(), IsDrawn);
  const auto found = byId.find(symbol);
  return found != byId.end() && found->second->name == "symbol";
}

const XmlElement& SvgFile::Picture(std::string_view symbol) const {
  if (symbol.empty()) return root;
  const auto found = byId.find(symbol);
  if (found == byId.end() || found->second->name != "symbol") {
    throw std::runtime_error(fmt::format("no symbol \"{}\"", symbol));
  }
  return *found->second;
}

SvgFile::Frame SvgFile::FrameOf(std::string_view symbol) const { return ReadFrame(Picture(symbol)); }

std::string SvgFile::PlainSvg(std::string_view symbol, const Palette& palette, int width, int height) const {
  return Writer(*this, palette).Write(Picture(symbol), width, height);
}

Bitmap SvgFile::Rasterize(std::string_view symbol, const Palette& palette, int width, int height) const {
  const std::string plain = PlainSvg(symbol, palette, width, height);
  // The stream reads the string's memory in place, so `plain` must outlive it. Loading does not
  // close the stream, hence the call below.
  SDL_RWops* stream = SDL_RWFromConstMem(plain.data(), static_cast<int>(plain.size()));
  const Surface surface(IMG_LoadSVG_RW(stream));
  SDL_RWclose(stream);
  if (!surface) Fail(Picture(symbol), SDL_GetError());
  return ToBitmap(*surface);
}

}  // namespace engine
