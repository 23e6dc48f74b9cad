#pragma once

#include <string>
#include <vector>

#include "data/units/skin_data.h"
#include "menus/skins/skin_parts.h"
#include "platform/tween/tween.h"

namespace quillmar {

class LayoutSkin;

/// The card of one skin, on which it is bought or earned with ads, and then equipped.
class SkinButton : public engine::Component {
 public:
  /// Once for each button. A press on the card itself previews the skin in `layout`.
  void Init(UnitType kind, EquipmentType slot, const SkinInfo& info, int index, std::string skinName,
            LayoutSkin& layout);
  /// Shows the one of buy, equip and "equipped" that applies.
  void CheckSkinStatus();
  /// Shows the skin's picture, name and buffs.
  void InitBtnParams();
  void evtBuy();
  void evtWatchAds();
  void evtEquip();
  /// Shows the buffs for a moment.
  void AppearDesBox();
  void DisappearDesBox();

  UnitType GetUnitType() const { return unitType; }
  EquipmentType GetEquipmentType() const { return equipmentType; }
  int GetSkinIndex() const { return skinIndex; }
  const std::string& GetSkinName() const { return spineSkinName; }
  /// The stored count of ads watched for this skin.
  int timeWatched() const;
  void SetTimeWatched(int value) const;

  void Describe(engine::Fields& fields) override;

 private:
  bool IsUnlocked() const { return skinInfo.GetSkinStatus(unitType, equipmentType, skinIndex); }
  void Unlock();
  int GemPrice() const;
  void ShowPrice();
  void ShowBuff(BuffAttribute& row, const Buff& buff) const;
  void CountAd();
  /// `prefix`, then the kind, the slot and the index.
  std::string Label(std::string_view prefix) const;

  UnitType unitType = UnitType::MINER;
  EquipmentType equipmentType = EquipmentType::HEAD;
  int skinIndex = 0;
  SkinInfo skinInfo;
  std::string spineSkinName;
  engine::Ref<LayoutSkin> layoutSkin;
  engine::Tween delayedCall;

  bool isWatchAds = false;
  int timeNeedToWatch = 1;
  engine::Ref<engine::Button> thisButton, buyButton, equipButton;
  engine::Ref<engine::Object> equippedButton, describeBox;
  engine::Ref<engine::CanvasGroup> describeCanvasGroup;
  engine::Ref<engine::Image> btnImage, priceImage;
  engine::Ref<engine::Text> weaponName, priceText;
  std::vector<engine::Ref<BuffAttribute>> buffAttrList;
  engine::Sprite gemSprite, videoSprite;
  engine::Sprite capacitySprite, mineRateSprite, healthSprite, damageSpite, magicSpite, impactSprite;
  engine::Sprite maxMinionSprite, critChanceSprite, blockChanceSprite, sizeSprites, firstStrikeSprite;
};

}  // namespace quillmar
