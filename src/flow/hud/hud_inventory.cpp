/*
 * Builds the spell bar from the shop's items and casts a spell when its card is tapped. OnWake
 * copies the template card once for each item that has data, and itemToButtons then leads from an
 * item to its card. UseItem checks the battle, the card's cooldown and the spell's own condition
 * before it takes anything from the stock, then hands the spell to the card, which draws the
 * cooldown each frame. Counts are read from ShopData on each refresh, so UpdateInventory must
 * follow any change to the stock.
 */
#include "flow/hud/hud_inventory.h"

#include <algorithm>

#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/spells/spell.h"
#include "data/audio/play_sound.h"
#include "foundation/text/ui_extensions.h"
#include "platform/tween/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<InventoryCard, HudInventory>();

constexpr float kWarningSeconds = 1;

void ShowCount(const engine::Object& card, int count) {
  sdk::UIExtensions::SetValue(card.GetInChildren<engine::Text>(true), count);
}

}  // namespace

bool InventoryCard::CanCast() const { return Cooldown() == 0; }

float InventoryCard::Cooldown() const {
  // A card without a spell, or a spell without a cooldown, is ready at once; this also keeps zero
  // out of the division below.
  if (!spell || spell->cooldown <= 0) return 0;
  // Five seconds into a cooldown of 20, this gives 1 - 5/20 = 0.75. The clamp holds it at 0 once
  // the time is over, which is the exact value CanCast compares with.
  return engine::Clamp01(1 - (engine::Time::Now() - castTime) / spell->cooldown);
}

void InventoryCard::AttachSpell(Spell* cast) {
  spell = cast;
  castTime = cast->castTime;
  activated->SetActive(true);
}

void InventoryCard::OnEnable() { cooldownImage->fillAmount = 0; }
void InventoryCard::OnFrame() { cooldownImage->fillAmount = Cooldown(); }

void InventoryCard::Describe(engine::Fields& fields) {
  fields("activated", activated)("cooldownImage", cooldownImage)("icon", icon);
}

void HudInventory::OnWake() {
  instance = this;
  ShopData::Load();
  // Walks the enum by number, so BASIC_LOOT_BOX has to stay its last item. Items without data get
  // no card.
  for (int item = 0; item <= static_cast<int>(ShopData::Item::BASIC_LOOT_BOX); ++item)
    if (const auto* data = ShopData::GetItemData(static_cast<ShopData::Item>(item))) AddCard(*data);
  inventoryPrefab->SetActive(false);
  toggle->onChanged.Subscribe(this, [this](bool) { OnToggle(); });
}

void HudInventory::AddCard(const ShopData::ItemData& data) {
  engine::Object* bar = inventoryPrefab->parent();
  engine::Object& card = engine::Clone(*inventoryPrefab, bar);
  card.SetName(std::string(engine::EnumName(data.item)));
  // The count already includes the new copy. With a template and an end piece, the first copy
  // makes three children and moves to index 1, ahead of the end piece.
  card.SetSiblingIndex(bar->childCount() - 2);
  card.Require<InventoryCard>().icon->sprite = data.image;
  card.Require<InventoryCard>().activated->SetActive(false);
  card.Require<engine::Button>().onClick.Subscribe(this, [this, item = data.item] { UseItem(item); });
  itemToButtons[data.item] = &card;
}

// The animator starts afresh with the bar, so it is told the toggle's state again.
void HudInventory::OnEnable() { OnToggle(); }

void HudInventory::UpdateInventory() {
  for (const auto& [item, card] : itemToButtons) {
    // AddCard enters only items whose data was found, and the dereference relies on that.
    const ShopData::ItemData& data = *ShopData::GetItemData(item);
    const int owned = ShopData::GetNumberOfItemInInventory(item);
    card->SetActive(data.isInGameSpell && (owned > 0 || data.showEvenIfHaveNone));
    ShowCount(*card, owned);
  }
}

void HudInventory::UseItem(ShopData::Item item) {
  auto& card = itemToButtons.at(item)->Require<InventoryCard>();
  // These refusals are silent. The battlefield's readiness is tested first because the next test
  // reads through its pointer.
  if (!Battlefield::IsFullyInitialized || Battlefield::current->winningTeam || !card.CanCast()) return;
  // Asked before the item is consumed, so a refused cast costs the player nothing.
  if (!Spell::MayCast(item)) return WarnOfMissingUnit();
  if (ShopData::ConsumeItem(item)) {
    Spell& spell = AssetCache::GetSpellInstance(item);
    spell.Init(Battlefield::current->friendlyTeam);
    card.AttachSpell(&spell);
    UpdateInventory();
    PlayScreenSound("SpellActivate", 1, 1);
  } else if (ShopData::GetNumberOfItemInInventory(item) == 0) {
    shopButtonAnimator->SetTrigger("Blink");
    PlayScreenSound("Error", 1, 1);
  }
}

void HudInventory::WarnOfMissingUnit() {
  // An earlier fade would otherwise go on lowering the alpha that is set to full here.
  tmpTween.Kill();
  noUnitCanvasGroup->alpha = 1;
  tmpTween = engine::tween::Fade(*noUnitCanvasGroup, 0, kWarningSeconds).SetEase(engine::Ease::kInExpo);
  PlayPlainSound("Error");
}

void HudInventory::OnToggle() {
  animator->SetBool("IsVisible", toggle->isOn());
  UpdateInventory();
}

void HudInventory::SetOpen(bool isOpen) {
  toggle->SetOn(isOpen);
  // Told directly, so the bar's state does not depend on the toggle reporting a change.
  animator->SetBool("IsVisible", isOpen);
}

void HudInventory::TutorialItemMiner() {
  constexpr auto kItem = ShopData::Item::MINER_GOLD_RUSH;
  // Only the text is raised: a stock of 0 shows 1, a stock of 3 shows 3. The next UpdateInventory
  // writes the true count again.
  ShowCount(*itemToButtons.at(kItem), std::max(ShopData::GetNumberOfItemInInventory(kItem), 1));
}

void HudInventory::Describe(engine::Fields& fields) {
  fields("toggle", toggle)("animator", animator)("inventoryPrefab", inventoryPrefab);
  fields("noUnitCanvasGroup", noUnitCanvasGroup)("shopButtonAnimator", shopButtonAnimator);
}

}  // namespace quillmar
