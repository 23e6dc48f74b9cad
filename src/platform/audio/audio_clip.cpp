/*
 * Finds Ogg files and keeps one record for each path, to which the AudioClip handles point. Load
 * only checks that the file exists; the length is worked out at the first request and stored in
 * the record, so equal handles share it.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/core.h>

#include <cstdint>
#include <map>

#include "platform/core/content.h"
#include "platform/core/name.h"

namespace engine {

struct AudioClipData {
  std::string path, name, file;
  std::optional<float> length;
};

namespace {

// Goes from the last byte to the first, so that the bytes 44 AC 00 00 give 0xAC44, which is 44100.
std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<std::uint8_t>(*byte);
  return value;
}

/// The first header holds the sample rate and the last page the number of samples, so nothing has to be decoded.
std::optional<float> OggSeconds(std::string_view bytes) {
  constexpr std::size_t kRateOffset = 12, kSamplesOffset = 6;
  // The explicit length 5 keeps the zero byte in the search text; a plain literal would end before
  // it.
  const std::size_t header = bytes.find("\x01vorbis"), lastPage = bytes.rfind(std::string_view("OggS\0", 5));
  if (header == std::string_view::npos || lastPage == std::string_view::npos) return std::nullopt;
  // substr throws when it starts beyond the end, so both starts are tested first.
  if (std::max(header + kRateOffset, lastPage + kSamplesOffset) > bytes.size()) return std::nullopt;
  const auto rate = static_cast<double>(LittleEndian(bytes.substr(header + kRateOffset, 4)));
  if (rate == 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(LittleEndian(bytes.substr(lastPage + kSamplesOffset, 8))) / rate);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
  // The map is never destroyed and its nodes do not move, so the pointers in the handles stay
  // valid as clips are added.
  static auto& clips = *new std::map<std::string, AudioClipData, std::less<>>;
  if (const auto known = clips.find(path); known != clips.end()) return AudioClip(&known->second);
  const auto file = FindContent(fmt::format("{}.ogg", path));
  if (!file) throw ContentError(fmt::format("{}.ogg: no such sound", path));
  const std::string key(path);
  // Without a slash, npos + 1 wraps to 0 and the whole key becomes the name.
  return AudioClip(&(clips[key] = {key, key.substr(key.rfind('/') + 1), *file, std::nullopt}));
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
  std::vector<AudioClip> all;
  for (const std::string& path : ListContent(folder, ".ogg")) all.push_back(Load(path));
  return all;
}

const std::string& AudioClip::name() const { return clip ? clip->name : Name().str(); }
const std::string& AudioClip::file() const { return clip ? clip->file : Name().str(); }

float AudioClip::length() const {
  if (!clip) return 0;
  // A failure is not stored, so such a file is read again, and throws again, at each call.
  if (!clip->length) clip->length = OggSeconds(ReadContent(clip->path + ".ogg"));
  if (!clip->length) throw ContentError(fmt::format("{}.ogg: not an Ogg Vorbis file", clip->path));
  return *clip->length;
}

}  // namespace engine
