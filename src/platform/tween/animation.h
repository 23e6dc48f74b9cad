#pragma once

#include "platform/tween/clip_player.h"

namespace engine {

/// Plays clips on request, or one by itself each time it is enabled.
class Animation : public ClipPlayer {
 public:
  /// From the start; its first pose shows at once.
  void Play(const Clip& clip) { Begin(clip, 0); }
  /// One of its own clips; false when it has none of that name.
  bool Play(std::string_view name);
  /// Makes a clip known by its name.
  void AddClip(const Clip& clip);
  /// Empty when it has none of that name.
  Clip FindClip(std::string_view name) const;
  /// Its own clips in their authored order; empty beyond the last.
  Clip ClipAt(std::size_t index) const { return index < clips.size() ? clips[index] : Clip(); }

  void Describe(Fields& fields) override;
  void Listen(Messages& messages) override;
  void OnEnable() override;
  void OnAnimate() override { Advance(); }

 private:
  std::vector<Clip> clips;
  Clip automatic;
};

}  // namespace engine
