/*
 * Offers the avatars as a row of framed buttons with a preview, and saves the pick only on
 * confirm. Initialize hides the template button and calls ShowItems, which builds the buttons,
 * clears their frames and then frames the avatar in use. `selectingId` carries the pick from a tap
 * to OnConfirm. An avatar's id is its index in both the sprite list and `items`.
 */
#include "menus/profile/popup_change_avatar.h"

#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "platform/scene/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupChangeAvatar>();

constexpr float kUnseen = 1.f / 255;

}  // namespace

void PopupChangeAvatar::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnConfirm", btnConfirm)("itemPrefabs", itemPrefabs)("selectedAvatarImage", selectedAvatarImage);
  fields("selectedSprite", selectedSprite)("selectingSprite", selectingSprite);
}

void PopupChangeAvatar::OnStart() {
  btnConfirm->onClick.Subscribe(this, [this] { OnConfirm(); });
}

void PopupChangeAvatar::Initialize() {
  itemPrefabs->object().SetActive(false);
  ShowItems();
}

void PopupChangeAvatar::ShowItems() {
  GenerateItems(ProfileData::Instance().AvatarSprites);
  // Starting from the saved id means that confirming without a tap keeps the same avatar.
  selectingId = ProfileManager::AvatarId();
  SetSelectedItem(selectingId);
  selectedAvatarImage->sprite = ProfileManager::GetUserAvatar();
}

void PopupChangeAvatar::GenerateItems(std::span<const engine::Sprite> sprites) {
  // Counts on from the buttons already made: with three buttons and five sprites, only ids 3 and 4
  // are added. Older buttons are reused and not subscribed twice.
  for (int id = static_cast<int>(items.size()); id < std::ssize(sprites); ++id) {
    engine::Button& item = engine::Clone(*itemPrefabs, itemPrefabs->object().parent());
    item.object().SetName("Avatar" + std::to_string(id));
    item.onClick.Subscribe(this, [this, id] { OnItemClick(id); });
    items.emplace_back(&item);
  }
  for (int id = 0; id < std::ssize(items); ++id) {
    engine::Object& item = items[id]->object();
    // Clones come from a hidden template, so they are switched on here; buttons beyond the last
    // sprite are switched off.
    item.SetActive(id < std::ssize(sprites));
    if (!item.activeSelf()) continue;
    item.child(0).Require<engine::Image>().sprite = sprites[id];
    ResetDefaultItem(id);
  }
}

void PopupChangeAvatar::SetFrame(int id, engine::Sprite sprite, float alpha) {
  if (id < 0 || id >= std::ssize(items)) return;
  auto& frame = items[id]->object().Require<engine::Image>();
  frame.sprite = sprite;
  frame.color.a = alpha;
}

void PopupChangeAvatar::ResetDefaultItem(int id) { SetFrame(id, selectedSprite, kUnseen); }

void PopupChangeAvatar::SetSelectedItem(int id) { SetFrame(id, selectedSprite, 1); }

void PopupChangeAvatar::SetSelectingItem(int id) {
  selectingId = id;
  SetFrame(id, selectingSprite, 1);
}

void PopupChangeAvatar::OnItemClick(int id) {
  ResetDefaultItem(selectingId);
  // Set before the test because the avatar in use skips SetSelectingItem, and OnConfirm would
  // otherwise save the previous pick.
  selectingId = id;
  if (id != ProfileManager::AvatarId()) SetSelectingItem(id);
  selectedAvatarImage->sprite = ProfileData::GetAvatar(id);
}

void PopupChangeAvatar::OnConfirm() {
  ProfileManager::ChangeAvatar(selectingId);
  Hide();
}

}  // namespace quillmar
