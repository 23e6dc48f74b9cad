/*
 * Looks up a skeleton's parts by name and keeps each file's data after its first reading. Lookups
 * scan the list in order, so the first of equal names wins and an unknown one gives none.
 */
#include "platform/skeleton/skeleton_data.h"

#include <map>

#include "platform/core/content.h"
#include "platform/skeleton/reading/skeleton_reader.h"

namespace engine {
namespace {

template <class T>
std::optional<int> IndexOf(const std::vector<T>& list, Name name) {
  const auto found = std::ranges::find(list, name, &T::name);
  if (found == list.end()) return std::nullopt;
  return static_cast<int>(found - list.begin());
}

template <class T>
const T* Named(const std::vector<T>& list, Name name) {
  const auto index = IndexOf(list, name);
  return index ? &list[*index] : nullptr;
}

const bool kChecked = RegisterContentCheck("skeletons/*", [](const std::string& path) { SkeletonAsset::Load(path); });

}  // namespace

std::optional<int> SkeletonData::FindBone(Name name) const { return IndexOf(bones, name); }
std::optional<int> SkeletonData::FindSlot(Name name) const { return IndexOf(slots, name); }
const SkeletonSkin* SkeletonData::FindSkin(Name name) const { return Named(skins, name); }
const SkeletonClip* SkeletonData::FindClip(Name name) const { return Named(clips, name); }

SkeletonAsset SkeletonAsset::Load(std::string_view path) {
  // Nodes of a map stay in place as it grows, so the pointers in handles hold, and handles of one
  // path compare equal. If reading throws, nothing is stored and the next call reads again.
  static std::map<std::string, SkeletonData, std::less<>> loaded;
  auto found = loaded.find(path);
  if (found == loaded.end()) found = loaded.emplace(path, ReadSkeleton(std::string(path))).first;
  return SkeletonAsset(&found->second);
}

}  // namespace engine
