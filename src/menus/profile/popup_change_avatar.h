#pragma once

#include <span>
#include <vector>

#include "foundation/popups/base_popup.h"
#include "platform/draw/sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace quillmar {

/// Lets the player pick an avatar. A button's own image is its frame, and its first child shows the avatar.
class PopupChangeAvatar : public GamePlugins::BasePopup {
 public:
  /// Call it right after showing the popup.
  void Initialize();
  void ShowItems();
  void GenerateItems(std::span<const engine::Sprite> sprites);
  /// Frames the avatar in use.
  void SetSelectedItem(int id);
  /// Takes a button's frame away.
  void ResetDefaultItem(int id);
  /// Frames the avatar picked here.
  void SetSelectingItem(int id);
  void OnItemClick(int id);
  /// Keeps the avatar that the preview shows.
  void OnConfirm();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  /// An id without a button is ignored: a save may hold one.
  void SetFrame(int id, engine::Sprite sprite, float alpha);

  engine::Ref<engine::Button> btnConfirm, itemPrefabs;
  engine::Ref<engine::Image> selectedAvatarImage;
  std::vector<engine::Ref<engine::Button>> items;
  int selectingId = 0;
  engine::Sprite selectedSprite, selectingSprite;
};

}  // namespace quillmar
