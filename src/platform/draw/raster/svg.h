#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/bitmap.h"
#include "platform/draw/raster/xml.h"

namespace engine {

/// Colours to replace, as lower-case "#rrggbb".
using Palette = std::map<std::string, std::string, std::less<>>;
inline constexpr std::size_t kPaletteColourLength = 7;

/// An SVG file: one picture, or a sheet of `<symbol>` pictures. It rewrites a picture into the plain SVG that the
/// rasteriser understands. Faults in the file are thrown as std::runtime_error, naming the line.
class SvgFile {
 public:
  /// A picture's measures, in the file's units with y down.
  struct Frame {
    float x = 0, y = 0, width = 0, height = 0;
    std::array<float, 4> slice{};  ///< Left, top, right, bottom.
  };

  /// Opens the file that a link such as "../ui/items.svg#gold" names, given the text before the '#'.
  using OpenLinked = std::function<const SvgFile&(std::string_view relativePath)>;

  explicit SvgFile(std::string_view text, OpenLinked openLinked = {});
  SvgFile(const SvgFile&) = delete;
  SvgFile& operator=(const SvgFile&) = delete;

  /// The ids of the symbols that have a view box, in the file's order.
  std::vector<std::string> Symbols() const;

  /// An empty `symbol` means the file's own picture, here and below.
  bool Has(std::string_view symbol) const;
  Frame FrameOf(std::string_view symbol) const;
  std::string PlainSvg(std::string_view symbol, const Palette& palette, int width, int height) const;
  Bitmap Rasterize(std::string_view symbol, const Palette& palette, int width, int height) const;

 private:
  class Writer;

  void Index(const XmlElement& element);
  const XmlElement& Picture(std::string_view symbol) const;

  OpenLinked linkedFile;
  XmlElement root;
  std::map<std::string, const XmlElement*, std::less<>> byId;
  std::vector<const XmlElement*> symbols;
};

}  // namespace engine
