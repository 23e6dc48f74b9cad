/*
 * Finds pictures by path and keeps them for the whole run. Sprite::Find takes the path apart,
 * builds an SVG or PNG picture with its bounds and borders, and stores it in the one Library; a
 * Sprite is just a pointer to an entry there. SVG files, palettes and silhouettes are cached in
 * the same place, so each is prepared once and then shared. Pixels are made later, when something
 * calls Rasterize on the picture.
 */
#include "platform/draw/sprite.h"

#include <fmt/core.h>

#include <deque>
#include <filesystem>
#include <map>

#include "platform/core/fields.h"
#include "platform/draw/raster/sprite_data.h"
#include "platform/draw/raster/svg.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

/// "file#symbol@palette@palette", taken apart.
struct SpritePath {
  // Split's first piece is the picture and must leave the list, or it would be loaded as a
  // palette. "art/icons#coin@night" gives the file "art/icons", the symbol "coin" and the palette
  // "night".
  explicit SpritePath(std::string_view path) : palettes(Split(path, "@")) {
    const std::string picture = std::move(palettes.front());
    palettes.erase(palettes.begin());
    const std::size_t hash = picture.find('#');
    file = picture.substr(0, hash);
    // Without a hash, npos + 1 would wrap to 0 and make the whole path the symbol, hence the test.
    if (hash != std::string::npos) symbol = picture.substr(hash + 1);
  }

  std::string file, symbol;
  std::vector<std::string> palettes;
};

class SvgPicture : public Picture {
 public:
  SvgPicture(const SvgFile& file, std::string symbol, Palette palette, const SvgFile::Frame& frame)
      : Picture(frame.width, frame.height), file(file), symbol(std::move(symbol)), palette(std::move(palette)) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override {
    return file.Rasterize(symbol, palette, pixelWidth, pixelHeight);
  }

 private:
  // Refers to an entry of Library::svgFiles, which must stay in place as long as this picture
  // does.
  const SvgFile& file;
  std::string symbol;
  Palette palette;
};

/// Another picture with every pixel turned white, its alpha kept.
class WhitePicture : public Picture {
 public:
  explicit WhitePicture(const Picture& shape) : Picture(shape.width, shape.height, shape.finest), shape(shape) {}

  Bitmap Rasterize(int pixelWidth, int pixelHeight) const override {
    Bitmap bitmap = shape.Rasterize(pixelWidth, pixelHeight);
    for (Pixel& pixel : bitmap.pixels) pixel = {255, 255, 255, pixel.a};
    return bitmap;
  }

 private:
  const Picture& shape;
};

// Owns what has been loaded. Sprites, pictures and callers hold pointers and references into these
// containers, so they have to be kinds that leave their elements in place while growing, as a
// deque does at its ends and a map does throughout. A vector would move them.
struct Library {
  std::deque<SpriteData> sprites;
  std::map<std::string, Sprite, std::less<>> byPath, byFile;
  std::map<std::string, SvgFile> svgFiles;
  std::map<std::string, Palette> palettes;
  std::map<const SpriteData*, Sprite> silhouettes;
};

Library& TheLibrary() {
  static auto& library = *new Library;  // sprites in other statics point into it
  return library;
}

Sprite Keep(SpriteData data) { return Sprite(&TheLibrary().sprites.emplace_back(std::move(data))); }

/// Runs `work`, and puts the file's name before what it finds wrong.
template <class F>
decltype(auto) InFile(const std::string& file, F&& work) {
  try {
    return work();
  } catch (const std::runtime_error& error) {
    throw ContentError(fmt::format("{}: {}", file, error.what()));
  }
}

const SvgFile& OpenSvg(const std::string& file) {
  auto& files = TheLibrary().svgFiles;
  if (const auto known = files.find(file); known != files.end()) return known->second;
  // A link is taken relative to the folder of the file that holds it: in "art/icons.svg",
  // "../shared/coin.svg" opens "shared/coin.svg". Normalising the path lets different spellings of
  // a link share one cache entry. The file name is captured by value, so the function can be
  // called after OpenSvg has returned.
  const auto openLinked = [file](std::string_view link) -> const SvgFile& {
    return OpenSvg((std::filesystem::path(file).parent_path() / link).lexically_normal().string());
  };
  const std::string text = ReadContent(file);
  // The lambda states its return type, and InFile passes it on through decltype(auto), so that a
  // reference to the map's entry comes back and not one to a copy.
  return InFile(file, [&]() -> const SvgFile& { return files.try_emplace(file, text, openLinked).first->second; });
}

std::string PaletteColour(const std::string& text) {
  if (!text.starts_with('#') || text.size() != kPaletteColourLength || !Color::Parse(text))
    throw JsonError(fmt::format("\"{}\" is not of the form #rrggbb", text));
  // Colours are compared as text when palettes are chained, so both sides are brought to one case:
  // "#FFAA00" and "#ffaa00" are the same key.
  return ToLower(text);
}

const Palette& LoadPalette(const std::string& path) {
  auto& palettes = TheLibrary().palettes;
  if (const auto known = palettes.find(path); known != palettes.end()) return known->second;
  const Json json = ReadContentJson(path);
  Palette palette;
  InFile(path + ".json", [&] {
    for (const auto& [from, to] : json.members()) palette[PaletteColour(from)] = PaletteColour(to.AsText());
  });
  // Stored only once all its entries have passed, so a palette that throws is not cached half
  // filled.
  return palettes[path] = std::move(palette);
}

/// One palette that does what the named ones do one after the other.
Palette ChainPalettes(const std::vector<std::string>& names) {
  Palette chain;
  for (const std::string& name : names) {
    const Palette& next = LoadPalette("palettes/" + name);
    // Colours already mapped are sent on through the next palette first, and its own entries are
    // added after that. insert leaves existing keys alone, which is what keeps the order of
    // palettes right. If the first maps #111111 to #222222, and the next maps #222222 to #333333
    // and #111111 to #444444, then #111111 ends as #333333: by the time the second palette
    // applies, no #111111 is left.
    for (auto& [from, to] : chain)
      if (const auto again = next.find(to); again != next.end()) to = again->second;
    chain.insert(next.begin(), next.end());
  }
  return chain;
}

Sprite FindSvg(const SpritePath& path) {
  const std::string name = path.file + ".svg";
  const SvgFile& file = OpenSvg(name);
  if (!file.Has(path.symbol)) return {};
  Palette palette = ChainPalettes(path.palettes);
  const SvgFile::Frame frame = InFile(name, [&] {
    file.PlainSvg(path.symbol, palette, 1, 1);  // finds broken links now rather than while drawing
    return file.FrameOf(path.symbol);
  });
  // SVG measures y downwards and a Box upwards, so the frame's lower edge becomes the box's
  // minimum. A frame at x -10, y -20, 40 wide and 30 high gives the corner (-10, -10) and a top of
  // 20.
  const Vec2 size{frame.width, frame.height}, corner{frame.x, -frame.y - frame.height};
  const auto [left, top, right, bottom] = frame.slice;
  // A frame that starts at the origin gets its pivot in the middle; with any other start, the
  // SVG's own origin is the pivot.
  return Keep({frame.x == 0 && frame.y == 0 ? Box::Around({}, size) : Box{corner, corner + size},
               {{left, bottom}, {right, top}},
               std::make_unique<SvgPicture>(file, path.symbol, std::move(palette), frame)});
}

Sprite FindPng(const SpritePath& path) {
  const std::string name = path.file + ".png";
  // Symbols and palettes exist only for SVG, so a path that asks for either finds no PNG.
  if (!path.symbol.empty() || !path.palettes.empty() || !FindContent(name)) return {};
  std::optional<Bitmap> bitmap = DecodeImage(ReadContent(name));
  if (!bitmap) throw ContentError(name + ": not a picture");
  return Sprite::FromBitmap(std::move(*bitmap));
}

const bool kChecked = RegisterContentCheck("palettes/*", LoadPalette);

}  // namespace

Sprite Sprite::Find(std::string_view path) {
  auto& byPath = TheLibrary().byPath;
  if (const auto known = byPath.find(path); known != byPath.end()) return known->second;
  const SpritePath parts(path);
  // Where both kinds of file exist the SVG wins, as it does in PathsIn.
  const Sprite sprite = FindContent(parts.file + ".svg") ? FindSvg(parts) : FindPng(parts);
  if (sprite) {
    sprite.picture->path = path;
    // Only pictures that were found are remembered; a path without one is looked up again at the
    // next call.
    byPath.emplace(path, sprite);
  }
  return sprite;
}

Sprite Sprite::Load(std::string_view path) {
  const Sprite sprite = Find(path);
  if (!sprite) throw ContentError(fmt::format("no such picture: {}", path));
  return sprite;
}

Sprite Sprite::FromBitmap(Bitmap bitmap, Vec2 pivot) {
  if (bitmap.pixels.empty()) return {};
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  // The box is placed so that the pivot falls on zero: 64 by 32 pixels with the pivot (0.5, 0)
  // reach from (-32, 0) to (32, 32).
  return Keep({{-size * pivot, size - size * pivot}, {}, std::make_unique<BitmapPicture>(std::move(bitmap))});
}

Sprite Sprite::FindFile(const std::string& file) {
  // Makes an empty entry for a new file. While it stays empty, each call tries the file again, so
  // one that appears later is still found.
  Sprite& sprite = TheLibrary().byFile[file];
  if (!sprite && files::Exists(file)) sprite = FromBitmap(DecodeImage(files::Read(file)).value_or(Bitmap()));
  return sprite;
}

std::vector<std::string> Sprite::PathsIn(std::string_view file) {
  const std::string name(file);
  std::vector<std::string> paths;
  if (FindContent(name + ".svg")) {
    const SvgFile& svg = OpenSvg(name + ".svg");
    if (svg.Has({})) paths.push_back(name);
    for (const std::string& symbol : svg.Symbols()) paths.push_back(name + "#" + symbol);
  } else if (FindContent(name + ".png")) {
    paths.push_back(name);
  }
  return paths;
}

Sprite Sprite::Silhouette() const {
  if (!picture) return {};
  // Keyed by the data's address, so equal handles share one silhouette.
  Sprite& white = TheLibrary().silhouettes[picture];
  if (!white) {
    white = Keep({picture->bounds, picture->borders, std::make_unique<WhitePicture>(*picture->picture)});
    white.picture->path = picture->path + "@silhouette";
  }
  return white;
}

const std::string& Sprite::path() const { return (picture ? *picture : WhiteSprite()).path; }
Box Sprite::bounds() const { return picture ? picture->bounds : Box(); }
Box Sprite::borders() const { return picture ? picture->borders : Box(); }

Bitmap Sprite::ToBitmap(float scale) const {
  if (!picture) return {};
  const Vec2 pixels = size() * scale;
  // At least one pixel each way, so that a thin picture or a small scale does not round to
  // nothing: 40 by 0.4 units at scale 0.5 give 20 by 1.
  return picture->picture->Rasterize(std::max(1, RoundToInt(pixels.x)), std::max(1, RoundToInt(pixels.y)));
}

}  // namespace engine
