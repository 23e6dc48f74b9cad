#pragma once

#include <vector>

#include "platform/draw/sprite.h"

namespace engine {
class Fields;
}

namespace quillmar {

/// The avatars and frames that a player can choose. An id is an index into their lists.
struct ProfileData {
  std::vector<engine::Sprite> AvatarSprites;
  std::vector<engine::Sprite> FrameSprites;

  /// The game's table, loaded on first use.
  static const ProfileData& Instance();
  static void Initiate() { Instance(); }

  /// An unknown id gives the first picture.
  static engine::Sprite GetAvatar(int id);
  static engine::Sprite GetFrame(int id);
  static int TotalAvatars();
  static int TotalFrames();
  static int GetRandomAvatarId();
  static int GetRandomFrameId();

  void Describe(engine::Fields& fields);
};

}  // namespace quillmar
