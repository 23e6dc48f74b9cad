/*
 * Reads a skeleton file into a File. The files it extends are merged first, then the clips that
 * are like others, and only then is the Json read into typed fields. Merging before reading
 * matters: a default fills a field only if no base gave it a value.
 */
#include "platform/skeleton/reading/skeleton_file.h"

namespace engine::skeleton_file {
namespace {

/// Reads a list's items into the values in turn; the first `required` must be there.
template <class... T>
void ReadItems(const Json& json, Source& source, std::size_t required, T&... values) {
  const auto& items = json.items();
  if (items.size() < required || items.size() > sizeof...(T))
    throw JsonError(fmt::format("expected {} to {} entries", required, sizeof...(T)));
  // The comma fold runs from left to right, so items and values stay in step. Values past the
  // list's end keep their defaults.
  std::size_t next = 0;
  ((next < items.size() ? ReadValue(items[next++], values, source) : void()), ...);
}

Json WithBaseFiles(const std::string& path, int depth) {
  if (depth > kMaxDepth) throw ContentError(fmt::format("{}.json: extends itself", path));
  Json own = ReadContentJson(path);
  if (!own["extends"].IsText()) return own;
  Json merged = WithBaseFiles(own["extends"].AsText(), depth + 1);
  own.Erase("extends");
  // The base is the ground and the file's own members go over it: if A extends B and B extends C,
  // then B is laid over C and A over both.
  merged.Merge(own);
  return merged;
}

Json WithBaseClips(const Json& clips, Json clip, int depth) {
  if (!clip["like"].IsText()) return clip;
  const std::string base = clip["like"].AsText();
  if (depth > kMaxDepth) throw ContentError(fmt::format("the clip \"{}\" is like itself", base));
  Json merged = WithBaseClips(clips, Need(clips.Find(base), "clip", base), depth + 1);
  // "like" has done its work and is no field of Clip, so it must not reach the typed reading.
  clip.Erase("like");
  merged.Merge(clip);
  return merged;
}

}  // namespace

void Place::Read(const Json& json, Source& source) {
  ReadItems(json, source, 2, pose.position.x, pose.position.y, pose.angle, pose.scale.x);
  // One number scales both ways, so y follows x even when the scale is not written.
  pose.scale.y = pose.scale.x;
}

void Key::Read(const Json& json, Source& source) { ReadItems(json, source, 2, time, pose, ease); }

void Event::Read(const Json& json, Source& source) {
  ReadItems(json, source, 2, event.time, event.name, event.text, event.number);
}

void Wave::Read(const Json& json, Source& source) { ReadItems(json, source, 1, amplitude, cycles, phase); }

File Read(const std::string& path) {
  Json json = WithBaseFiles(path, 0);
  const std::string fileName = path + ".json";
  // Runs on the merged files, so a clip can be like one that comes from an extended file.
  if (const Json clips = json["clips"]; clips.IsObject()) {
    for (Json::Member& clip : json.Find("clips")->members())
      clip.value = At(fileName + ": clips." + clip.key, [&] { return WithBaseClips(clips, clip.value, 0); });
  }
  File file;
  Source source(fileName);
  detail::Enter(source, {}, json, file);
  return file;
}

}  // namespace engine::skeleton_file
