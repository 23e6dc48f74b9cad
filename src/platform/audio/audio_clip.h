#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClipData;

/// An Ogg Vorbis file of the content, decoded when first played. A cheap handle; empty by default.
class AudioClip {
 public:
  AudioClip() = default;
  /// "Sounds/Step_1"; throws ContentError when there is no such file.
  static AudioClip Load(std::string_view path);
  /// Every clip in a folder and below it, sorted by path.
  static std::vector<AudioClip> LoadAll(std::string_view folder);

  explicit operator bool() const { return clip != nullptr; }
  bool operator==(const AudioClip&) const = default;
  /// The file's name without folder and extension.
  const std::string& name() const;
  /// The path on disk.
  const std::string& file() const;
  /// In seconds. Throws ContentError for a file that is no Ogg Vorbis.
  float length() const;

 private:
  explicit AudioClip(AudioClipData* clip) : clip(clip) {}

  AudioClipData* clip = nullptr;
};

}  // namespace engine
