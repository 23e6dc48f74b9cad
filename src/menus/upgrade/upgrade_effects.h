#pragma once

#include <span>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// Swells an object once and lets it shrink back.
class Pulse {
 public:
  float scaleFx = 1.5f;

  void Start(engine::Object& target);
  /// Call it every frame.
  void Step(engine::Object& target);

 private:
  enum class State { kIdle, kGrowing, kShrinking };

  State stateEffUpdate = State::kIdle;
};

/// The label of a unit's level.
class AnimText : public engine::Component {
 public:
  void UpdateAttr(int level, bool haveFx);

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Text> thisText;
  Pulse pulse;
};

/// Lets the icons of the stats that have just grown float up from the unit.
class SpawnIconUpgrade : public engine::Component {
 public:
  void SpawnIcons(std::span<const engine::Sprite> sprites);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Image& TakeIcon();
  void Float(engine::Image& icon);

  /// Where the icons start.
  engine::Ref<engine::Object> rectTransform;
  engine::Ref<engine::Image> imageTemplate;
  std::vector<engine::Ref<engine::Image>> cachedImages;
};

}  // namespace quillmar
