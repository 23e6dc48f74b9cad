#pragma once

#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/draw/sprite.h"
#include "platform/tween/ease.h"

namespace engine {

/// A value at a time; `ease` leads to it from the key before.
template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::kLinear;

  void Read(const Json& json, Source& source) {
    const std::vector<Json>& items = json.items();
    if (items.size() != 2 && items.size() != 3) throw JsonError("expected [seconds, value] or [seconds, value, ease]");
    time = items[0].AsFloat();
    ReadValue(items[1], value, source);
    if (items.size() == 3) ReadValue(items[2], ease, source);
  }
};

/// The keys of one property, in order of time. Before the first key and after the last, that key's value holds.
template <class T>
struct Track {
  std::vector<Keyframe<T>> keys;

  explicit operator bool() const { return !keys.empty(); }
  float End() const { return keys.empty() ? 0 : keys.back().time; }
  const T& Held(float time) const { return keys[LastReached(time)].value; }
  T Blended(float time) const {
    const std::size_t index = LastReached(time);
    const Keyframe<T>& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) return from.value;
    const Keyframe<T>& to = keys[index + 1];
    return Mix(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
  }

  void Read(const Json& json, Source& source) {
    ReadValue(json, keys, source);
    if (!std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; }))
      throw JsonError("the keys are not in order of time");
  }

 private:
  std::size_t LastReached(float time) const {
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
  }
};

/// What a clip does to one object.
struct ObjectTracks {
  Track<Vec2> position, offset, scale;
  Track<float> rotation, alpha, fill;
  Track<Color> color;
  Track<bool> active;
  Track<Sprite> sprite;

  float End() const;
  void Describe(Fields& fields);
};

struct ClipData {
  std::string name;
  float seconds = 0;
  bool loop = false;
  /// By the object's path.
  std::map<std::string, ObjectTracks> tracks;
  Track<std::string> events;

  void Describe(Fields& fields);
};

}  // namespace engine
