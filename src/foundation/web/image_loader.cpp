/*
 * Fetches pictures from the download cache or the network and hands them to callbacks as bitmaps
 * or sprites. Requests share one queue, which a single routine works through: it turns the address
 * into a file name, tries the cache, and downloads and stores only on a miss. The sprite calls
 * wrap the bitmap call and add a table of finished sprites. SaveTexture and LoadSprite stand
 * apart: they use named files in the data folder, without queue or network.
 */
#include "foundation/web/image_loader.h"

#include <algorithm>
#include <cctype>

#include "foundation/web/download_util.h"
#include "platform/net/url.h"
#include "platform/net/web.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/text/crypto.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<ImageLoader>();
const engine::Setting<std::string> kPictureService{"server.profilePictures",
                                                   "Address of the social network's picture service."};

constexpr std::size_t kShortestExtension = 2, kLongestExtension = 4;
constexpr std::size_t kLongestFileName = 255;

// The parameter is unsigned char because std::isalnum is undefined for negative values, which
// non-ASCII bytes can give.
bool IsExtension(std::string_view text) {
  return text.size() >= kShortestExtension && text.size() <= kLongestExtension &&
         std::ranges::all_of(text, [](unsigned char letter) { return std::isalnum(letter); });
}

std::string_view DefaultSuffix(int typeData) {
  if (typeData == DownLoadUtil::kText) return ".txt";
  return typeData == DownLoadUtil::kImage ? ".jpg" : ".dat";
}

std::optional<engine::Bitmap> ReadPicture(const std::string& path) {
  try {
    if (FileHandler::isExist(path)) return engine::DecodeImage(FileHandler::readBytes(path));
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
  return std::nullopt;
}

// A failed write is only logged, so a downloaded picture still reaches its callback.
void WritePicture(const engine::Bitmap& texture, const std::string& path, std::string_view operation) {
  if (texture.pixels.empty()) return;
  try {
    FileHandler::writeBytes(path, engine::EncodePng(texture));
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ImageLoader-{} err={}", operation, error.what());
  }
}

}  // namespace

std::string ImageLoader::url2nameData(std::string_view url, int typeData) {
  const std::size_t dot = url.rfind('.');
  const bool hasExtension = dot != url.npos && IsExtension(url.substr(dot + 1));
  const std::string_view stem = hasExtension ? url.substr(0, dot) : url;
  const std::string suffix(hasExtension ? url.substr(dot) : DefaultSuffix(typeData));
  const std::string name = engine::ReplaceAll(engine::ToBase64(stem), "/", "_") + suffix;
  // Base64 makes 4 characters of 3 bytes: a stem of 189 bytes gives 252, and ".jpg" makes 256, one
  // too many. The SHA-1 form has 40 characters before the suffix.
  return name.size() <= kLongestFileName ? name : engine::Sha1Hex(stem) + suffix;
}

void ImageLoader::loadImageTexture(const std::string& url, int, int, onLoadImageTexture cb) {
  ImageLoader& loader = *Instance();
  loader.listLoad.push_back({url, std::move(cb)});
  // The entry under way stays in the queue until it is finished, so a size of 1 means that no
  // routine is running.
  if (loader.listLoad.size() == 1) loader.StartRoutine(loader.coDownloadImage());
}

void ImageLoader::LoadImageSprite(const std::string& url, int w, int h, onLoadImageSprite cb) {
  loadImageTexture(url, w, h, [url, cb = std::move(cb)](const engine::Bitmap& texture) {
    // The index operator inserts an empty sprite for a new address, which the next line fills;
    // later calls reuse it.
    engine::Sprite& sprite = Instance()->sprites[url];
    if (!sprite) sprite = CreateSprite(texture);
    engine::Call(cb, sprite);
  });
}

void ImageLoader::loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h) {
  LoadImageSprite(fmt::format("{}/{}/picture?width={}&height={}", kPictureService.Get(), engine::UrlEscape(fbId), w, h),
                  w, h, std::move(s));
}

engine::Routine ImageLoader::coDownloadImage() {
  for (; !listLoad.empty(); listLoad.pop_front()) {
    // The reference outlives the waits below, because push_back on a deque does not move its
    // elements.
    const Object4Imageloadder& request = listLoad.front();
    const std::string name = url2nameData(request.url, DownLoadUtil::kImage);
    std::optional<engine::Bitmap> texture = loadTexttureFromCache(name);
    if (!texture) {
      const engine::WebCall call(engine::WebRequest::Get(request.url));
      while (!call.done()) co_await engine::NextFrame();
      if (call.reply().ok) texture = engine::DecodeImage(call.reply().body);
      if (texture) saveTextturetocache(*texture, name);
    }
    if (texture) engine::Guarded("vormsdk: picture callback", [&] { engine::Call(request.cb, *texture); });
  }
}

std::optional<engine::Bitmap> ImageLoader::loadTexttureFromCache(const std::string& name, int, int) {
  return ReadPicture(DownLoadUtil::pathCache() + "/" + name);
}

void ImageLoader::saveTextturetocache(const engine::Bitmap& texture, const std::string& name) {
  DownLoadUtil::checkDirecCache();
  WritePicture(texture, DownLoadUtil::pathCache() + "/" + name, "saveTextturetocache");
}

engine::Sprite ImageLoader::CreateSprite(const std::optional<engine::Bitmap>& texture) {
  return texture ? engine::Sprite::FromBitmap(*texture, {0, 0}) : engine::Sprite();
}

void ImageLoader::SaveTexture(const engine::Bitmap& texture, const std::string& name) {
  WritePicture(texture, engine::data_folder::PathOf(name + ".png"), "SaveTexture");
}

void ImageLoader::LoadSprite(const std::string& name, int, int, const onLoadImageSprite& action) {
  if (const auto texture = ReadPicture(engine::data_folder::PathOf(name + ".png")))
    engine::Call(action, CreateSprite(texture));
}

}  // namespace vormeg::sdk
