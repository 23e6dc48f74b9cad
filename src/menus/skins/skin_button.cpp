/*
 * Drives one skin's card through its states: locked, owned and worn. Init stores which skin the
 * card stands for, draws it and wires the presses. Buying with gems or reaching the needed number
 * of ads both end in Unlock, which records the skin and redraws the buttons. Equipping goes
 * through the team and then tells the layout, which rechecks its cards and dresses the figure. A
 * press on the card itself is handed to the layout, which calls back to open the buff box.
 */
#include "menus/skins/skin_button.h"

#include "ads/rewarded_ad.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/units/team_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/skins/layout_skin.h"
#include "platform/core/saturating.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/shortage.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SkinButton>();
/// The count of ads watched toward each skin that comes by ads, under its label.
const bool kFormsDeclared = engine::prefs::DeclarePrefix("watched_", engine::prefs::WholeNumber());

constexpr int kFirstSkinGems = 200, kGemsPerIndex = 125;
constexpr int kAdSkinIndex = 1;
constexpr float kDescribeSeconds = 1.5f, kFadeSeconds = 0.5f;

}  // namespace

void SkinButton::Describe(engine::Fields& fields) {
  fields("isWatchAds", isWatchAds)("timeNeedToWatch", timeNeedToWatch)("thisButton", thisButton);
  fields("buyButton", buyButton)("equipButton", equipButton)("equippedButton", equippedButton);
  fields("describeBox", describeBox)("describeCanvasGroup", describeCanvasGroup)("buffAttrList", buffAttrList);
  fields("btnImage", btnImage)("weaponName", weaponName)("priceImage", priceImage)("priceText", priceText);
  fields("gemSprite", gemSprite)("videoSprite", videoSprite)("capacitySprite", capacitySprite);
  fields("mineRateSprite", mineRateSprite)("healthSprite", healthSprite)("damageSpite", damageSpite);
  fields("magicSpite", magicSpite)("impactSprite", impactSprite)("maxMinionSprite", maxMinionSprite);
  fields("critChanceSprite", critChanceSprite)("blockChanceSprite", blockChanceSprite);
  fields("sizeSprites", sizeSprites)("firstStrikeSprite", firstStrikeSprite);
}

// The identity fields are stored first because the status check, the name, the price and the
// stored ad count are looked up by kind, slot and index. Handlers are subscribed here too, which
// is why a card is set up only once.
void SkinButton::Init(UnitType kind, EquipmentType slot, const SkinInfo& info, int index, std::string skinName,
                      LayoutSkin& layout) {
  unitType = kind;
  equipmentType = slot;
  skinInfo = info;
  skinIndex = index;
  spineSkinName = std::move(skinName);
  layoutSkin = &layout;
  // The second card of a slot (index 1) is earned with ads for these two kinds. Other cards keep
  // whatever the isWatchAds field was given. It has to be settled before ShowPrice, which picks
  // the picture and text by it.
  if (index == kAdSkinIndex && (kind == UnitType::MINER || kind == UnitType::VIDEVIZEVE)) isWatchAds = true;
  CheckSkinStatus();
  InitBtnParams();
  ShowPrice();
  DisappearDesBox();
  thisButton->onClick.Subscribe(this, [this] { layoutSkin->evtPreviewSkin(*this); });
  buyButton->onClick.Subscribe(this, [this] { isWatchAds ? evtWatchAds() : evtBuy(); });
  equipButton->onClick.Subscribe(this, [this] { evtEquip(); });
}

// For a miner's head skin at index 1, the prefix "watched" gives "watched_miner_head_1". The
// result is a storage key as well as an event name, so renaming an enumerator would leave stored
// ad counts under the old key.
std::string SkinButton::Label(std::string_view prefix) const {
  return engine::Format("{0}_{1}_{2}_{3}", prefix, engine::ToLower(engine::EnumName(unitType)),
                        engine::ToLower(engine::EnumName(equipmentType)), skinIndex);
}

int SkinButton::timeWatched() const { return engine::prefs::GetInt(Label("watched"), 0); }

void SkinButton::SetTimeWatched(int value) const { engine::prefs::SetInt(Label("watched"), value); }

// The price rises with the position in the list: index 0 costs 200, index 1 costs 325 and index 2
// costs 450.
int SkinButton::GemPrice() const { return kFirstSkinGems + kGemsPerIndex * skinIndex; }

void SkinButton::ShowPrice() {
  priceImage->sprite = isWatchAds ? videoSprite : gemSprite;
  sdk::UIExtensions::SetValue(
      priceText, isWatchAds ? engine::Format("{0} / {1}", timeWatched(), timeNeedToWatch) : std::to_string(GemPrice()));
}

// Exactly one of the three ends up active. A locked skin shows the buy button even if the team
// reports it as equipped.
void SkinButton::CheckSkinStatus() {
  const bool unlocked = IsUnlocked();
  const bool equipped = TeamManager::Instance()->IsEquipmentEquipped(unitType, equipmentType, skinIndex);
  buyButton->object().SetActive(!unlocked);
  equipButton->object().SetActive(unlocked && !equipped);
  equippedButton->SetActive(unlocked && equipped);
}

void SkinButton::InitBtnParams() {
  btnImage->sprite = skinInfo.GetSkinSprite();
  sdk::UIExtensions::SetText(weaponName, SkinNameKey(unitType, equipmentType, skinIndex));
  const std::vector<Buff>& buffs = skinInfo.GetBuffList();
  for (std::size_t i = 0; i < buffAttrList.size(); ++i) {
    BuffAttribute& row = *buffAttrList[i];
    // A skin without buffs fills its first two rows with the plain health and damage lines.
    // Otherwise rows past the end of the buff list are hidden, and buffs past the last row are not
    // shown.
    const bool showsDefault = buffs.empty() && i <= 1;
    row.object().SetActive(showsDefault || i < buffs.size());
    if (showsDefault) row.Init(i == 0 ? healthSprite : damageSpite, "default", {});
    if (i < buffs.size()) ShowBuff(row, buffs[i]);
  }
}

void SkinButton::ShowBuff(BuffAttribute& row, const Buff& buff) const {
  const std::string amount = engine::FloatText(buff.buffValue);
  // A buffValue of 0.25 becomes "25%" here. The row adds the plus sign itself.
  const std::string percent = engine::FloatText(buff.buffValue * 100) + "%";
  switch (buff.buffType) {
    case BuffType::HEALTH:
      return row.Init(healthSprite, "health_x", amount);
    case BuffType::DAMAGE:
      // The same buff type reads differently by kind: damage is carrying capacity for a miner and
      // magic power for this other kind, and the miner's attack impact below is its mining rate.
      if (unitType == UnitType::MINER) return row.Init(capacitySprite, "mine_capacity_x", amount);
      if (unitType == UnitType::ZADAZODO) return row.Init(magicSpite, "magic_power_x", amount);
      return row.Init(damageSpite, "attack_damage_x", amount);
    case BuffType::ATTACK_IMPACT:
      if (unitType == UnitType::MINER) return row.Init(mineRateSprite, "mine_rate_x", percent);
      return row.Init(impactSprite, "attack_impact_x", percent);
    case BuffType::CRITCHANCE:
      return row.Init(critChanceSprite, "critical_chance_x", percent);
    case BuffType::BLOCKCHANCE:
      return row.Init(blockChanceSprite, "block_chance_x", percent);
    case BuffType::MAX_MINIONS:
      return row.Init(maxMinionSprite, "max_minions_x", amount);
    case BuffType::SIZE_UP:
      return row.Init(sizeSprites, "giant_size_x", percent);
    case BuffType::FIRST_STRIKE:
      return row.Init(firstStrikeSprite, "first_strike_x", percent);
  }
}

void SkinButton::evtBuy() {
  // Logged before the checks, so the event counts presses, including those that buy nothing.
  sdk::FIRhelper::logEvent(Label("buy_skin"));
  SoundManager::PlayClickButton();
  // The unlocked test keeps a repeated press from charging twice for the same skin.
  if (IsUnlocked() || !Shortage::CanPay(sdk::RES_type::GEM, GemPrice())) return;
  DataManager::AddGem(-GemPrice(), 0, "upgrade_unit", true);
  Unlock();
}

void SkinButton::evtWatchAds() {
  SoundManager::PlayClickButton();
  WatchAdFor(*this, "shop", [this] { CountAd(); });
  // This too records the press: it does not depend on CountAd having run.
  sdk::FIRhelper::logEvent(Label("click_ads_unlock_skin"));
}

void SkinButton::CountAd() {
  // The sum stops at the largest int instead of overflowing.
  SetTimeWatched(engine::SaturatedSum(timeWatched(), 1));
  ShowPrice();
  // With timeNeedToWatch at 3, the second ad shows "2 / 3" and the third one unlocks the skin.
  if (timeWatched() >= timeNeedToWatch) Unlock();
}

void SkinButton::Unlock() {
  skinInfo.UnlockSkin(unitType, equipmentType, skinIndex);
  CheckSkinStatus();
}

void SkinButton::evtEquip() {
  SoundManager::PlayClickButton();
  TeamManager::Instance()->EquipEquipment(unitType, equipmentType, skinIndex);
  // Comes after the team has changed, because the cards and the figure read the team again to
  // redraw themselves.
  layoutSkin->OnSkinEquipped();
}

void SkinButton::AppearDesBox() {
  // A fade left over from an earlier press would go on lowering the alpha and then hide the box
  // that is being shown now.
  delayedCall.Kill();
  describeBox->SetActive(true);
  describeCanvasGroup->alpha = 1;
  // The box stays full for 1.5 seconds and fades for 0.5, so it closes 2 seconds after the press.
  // The real clock keeps that timing independent of the game's time scale.
  delayedCall = engine::tween::Fade(*describeCanvasGroup, 0, kFadeSeconds)
                    .SetDelay(kDescribeSeconds)
                    .SetClock(engine::Clock::kReal)
                    .OnComplete([this] { describeBox->SetActive(false); });
}

void SkinButton::DisappearDesBox() {
  // Stops a waiting fade from running on against a box that is already hidden.
  delayedCall.Kill();
  describeBox->SetActive(false);
}

}  // namespace quillmar
