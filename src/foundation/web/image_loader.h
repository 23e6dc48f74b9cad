#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/scene/singleton.h"
#include "platform/draw/bitmap.h"
#include "platform/draw/sprite.h"

namespace vormeg::sdk {

/// Loads pictures by address through the download cache, one at a time, in order of arrival. A picture keeps its own
/// size, whatever size is asked for. A failed download calls no callback; a cached picture may answer before the call
/// returns.
class ImageLoader : public FirstInstance<ImageLoader> {
 public:
  using onLoadImageTexture = std::function<void(const engine::Bitmap& texture)>;
  using onLoadImageSprite = std::function<void(engine::Sprite sprite)>;

  static void loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
  static void LoadImageSprite(const std::string& url, int w, int h, onLoadImageSprite cb);
  /// A user's picture from the social network's picture service.
  static void loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h);

  /// None when the cache file is absent or no picture.
  static std::optional<engine::Bitmap> loadTexttureFromCache(const std::string& name, int w = 0, int h = 0);
  /// Writes PNG, whatever the name's extension.
  static void saveTextturetocache(const engine::Bitmap& texture, const std::string& name);
  /// Its pivot is the bottom left corner. Empty for no texture.
  static engine::Sprite CreateSprite(const std::optional<engine::Bitmap>& texture);

  /// The file `name` + ".png" in the data folder. Loading an absent one calls nothing.
  static void SaveTexture(const engine::Bitmap& texture, const std::string& name);
  static void LoadSprite(const std::string& name, int width, int height, const onLoadImageSprite& action);

  /// The name of an address's file in the download cache. `typeData` is a kind of DownLoadUtil, and chooses the
  /// extension when the address has none.
  static std::string url2nameData(std::string_view url, int typeData);

 private:
  struct Object4Imageloadder {
    std::string url;
    onLoadImageTexture cb;
  };

  engine::Routine coDownloadImage();

  /// The first is under way.
  std::deque<Object4Imageloadder> listLoad;
  /// By address. Sprites last the whole run, so each picture is made into one only once.
  std::map<std::string, engine::Sprite> sprites;
};

}  // namespace vormeg::sdk
