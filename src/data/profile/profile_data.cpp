/*
 * Serves avatar and frame pictures by index from a table that is loaded once and then shared.
 * Lookups forgive a bad index, while the totals give callers the range to check against.
 */
#include "data/profile/profile_data.h"

#include "platform/core/fields.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

constexpr const char* kTablePath = "GameData/ProfileData";
const bool kChecked = engine::RegisterTable<ProfileData>(kTablePath);

// With 8 sprites, 7 gives the last and -1 or 8 the first. The list must not be empty: at(0) would
// then throw.
engine::Sprite AtOrFirst(const std::vector<engine::Sprite>& sprites, int id) {
  return sprites.at(id >= 0 && id < std::ssize(sprites) ? id : 0);
}

}  // namespace

const ProfileData& ProfileData::Instance() {
  static const auto table = engine::LoadTable<ProfileData>(kTablePath);
  return table;
}

engine::Sprite ProfileData::GetAvatar(int id) { return AtOrFirst(Instance().AvatarSprites, id); }
engine::Sprite ProfileData::GetFrame(int id) { return AtOrFirst(Instance().FrameSprites, id); }
int ProfileData::TotalAvatars() { return static_cast<int>(Instance().AvatarSprites.size()); }
int ProfileData::TotalFrames() { return static_cast<int>(Instance().FrameSprites.size()); }
int ProfileData::GetRandomAvatarId() { return engine::Random::Range(0, TotalAvatars()); }
int ProfileData::GetRandomFrameId() { return engine::Random::Range(0, TotalFrames()); }

void ProfileData::Describe(engine::Fields& fields) {
  fields("AvatarSprites", AvatarSprites)("FrameSprites", FrameSprites);
}

}  // namespace quillmar
