#pragma once

#include <functional>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace quillmar {

/// Switches its object's world sprite or UI image among a list, or blinks between the first two.
class ImageChange : public engine::Component {
 public:
  std::vector<engine::Sprite> listSprite;
  /// Hears the index that is now shown.
  std::function<void(int)> changeCallBack;

  void ChangeImage(int index);
  /// An empty entry hides the image.
  void ChangeImageUI(int ind, bool navetiveSize);
  /// Itself and its direct children.
  void ChangeAll(int index, bool UI);
  /// Tints its own world sprite and those of its direct children.
  void SetColorAll(engine::Color color);
  void SetDefautColor() { SetColorAll(engine::kWhite); }

  /// Blinks until StopFade.
  void Fade() { FadeIn(); }
  void FadeIn();
  void FadeOut();
  void StopFade();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnWake() override;

 private:
  void Change(int index, bool UI);

  engine::Ref<engine::SpriteRenderer> mSpriteRenderer;
  engine::Ref<engine::Image> tmp;
};

}  // namespace quillmar
