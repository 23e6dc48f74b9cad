#pragma once

#include <map>

#include "data/economy/shop_data.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace engine {
class Animator;
class Image;
class Toggle;
}  // namespace engine

namespace quillmar {

class Spell;

/// A card of the spell bar; it shows the cooldown of the spell last cast from it.
class InventoryCard : public engine::Component {
 public:
  bool CanCast() const;
  void AttachSpell(Spell* cast);
  Spell* GetAttachedSpell() const { return spell; }
  /// Lets the card cast again at once.
  void ClearCooldown() { spell = nullptr; }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnFrame() override;

  /// Marks that a spell was cast from it.
  engine::Ref<engine::Object> activated;
  engine::Ref<engine::Image> icon;

 private:
  /// 1 at the cast, 0 when it is over.
  float Cooldown() const;

  engine::Ref<engine::Image> cooldownImage;
  engine::Ref<Spell> spell;
  /// The card's own copy, since the pool may hand the instance to the enemy next.
  float castTime = 0;
};

/// The bar from which the player casts the spells bought in the shop.
class HudInventory : public engine::Component {
 public:
  static inline engine::Ref<HudInventory> instance;

  void UseItem(ShopData::Item item);
  /// Refreshes which cards show, and their counts.
  void UpdateInventory();
  void OnToggle();
  void ShowInventory() { SetOpen(true); }
  void HideInventory() { SetOpen(false); }
  /// Has the gold rush card show at least one, for the lesson that gives it away.
  void TutorialItemMiner();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;

  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Animator> animator;
  /// Each card is a button with an InventoryCard, named after its item.
  std::map<ShopData::Item, engine::Ref<engine::Object>> itemToButtons;

 private:
  void AddCard(const ShopData::ItemData& data);
  void SetOpen(bool isOpen);
  void WarnOfMissingUnit();

  /// The hidden card that the others copy. The last of its siblings stays behind them.
  engine::Ref<engine::Object> inventoryPrefab;
  engine::Ref<engine::CanvasGroup> noUnitCanvasGroup;
  engine::Ref<engine::Animator> shopButtonAnimator;
  engine::Tween tmpTween;
};

}  // namespace quillmar
