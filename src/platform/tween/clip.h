#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Json;
class Source;
struct ClipData;

/// Keyframes for an object and its descendants, with named events (docs/ui.md). A cheap handle; empty by default.
class Clip {
 public:
  /// A file under "Clips/". Throws ContentError when there is none.
  static Clip Load(std::string_view path);
  /// A field holds a resource path, or the clip itself.
  void Read(const Json& json, Source& source);

  explicit operator bool() const { return keys != nullptr; }
  bool operator==(const Clip&) const = default;
  /// The file's name, unless the clip gives one.
  const std::string& name() const;
  /// In seconds; 0 for an empty handle.
  float length() const;
  const ClipData* data() const { return keys.get(); }

 private:
  std::shared_ptr<const ClipData> keys;
};

}  // namespace engine
