/*
 * Reads clips from files or from inline JSON into shared, constant ClipData, to which a Clip is
 * only a handle. Load keeps each file's clip by path, so its users share one set of keys and their
 * handles compare equal.
 */
#include "platform/tween/clip.h"

#include "platform/tween/clip_data.h"

namespace engine {
namespace {

const bool kChecked = RegisterContentCheck("Clips/*", [](const std::string& path) { Clip::Load(path); });

}  // namespace

float ObjectTracks::End() const {
  return std::max({position.End(), offset.End(), scale.End(), rotation.End(), alpha.End(), fill.End(), color.End(),
                   active.End(), sprite.End()});
}

void ObjectTracks::Describe(Fields& fields) {
  fields("position", position)("offset", offset)("scale", scale)("rotation", rotation)("alpha", alpha)("fill", fill);
  fields("color", color)("active", active)("sprite", sprite);
}

void ClipData::Describe(Fields& fields) {
  fields("name", name)("loop", loop)("tracks", tracks)("events", events);
  // The length is that of the last key or event, worked out before "seconds" is read so that
  // content can replace it: keys up to 1.5 and an event at 2 give 2.
  seconds = events.End();
  for (const auto& [path, each] : tracks) seconds = std::max(seconds, each.End());
  fields("seconds", seconds);
  // ClipPlayer wraps the time of a loop by a remainder, which needs a divisor above 0.
  if (loop && seconds <= 0) {
    fields.Fail("a clip that loops needs a length");
    loop = false;
  }
}

Clip Clip::Load(std::string_view path) {
  static auto& loaded = *new std::map<std::string, Clip, std::less<>>;
  if (const auto known = loaded.find(path); known != loaded.end()) return known->second;

  auto data = std::make_shared<ClipData>();
  // Without a '/' rfind gives npos, and npos + 1 is 0, which takes the whole path.
  data->name = path.substr(path.rfind('/') + 1);
  Source source(std::string(path) + ".json");
  detail::Enter(source, {}, ReadContentJson(path), *data);
  Clip clip;
  clip.keys = std::move(data);
  return loaded[std::string(path)] = clip;
}

void Clip::Read(const Json& json, Source& source) {
  if (json.IsNull()) return keys.reset();
  if (json.IsText()) {
    *this = Load(json.AsText());
    return;
  }
  auto data = std::make_shared<ClipData>();
  ReadValue(json, *data, source);
  keys = std::move(data);
}

const std::string& Clip::name() const {
  static const std::string kNone;
  return keys ? keys->name : kNone;
}

float Clip::length() const { return keys ? keys->seconds : 0; }

}  // namespace engine
