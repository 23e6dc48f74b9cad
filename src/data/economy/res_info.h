/*
 * Carries one kind of resource, its amount and an icon, and names these three fields for reading
 * and writing; a default one is zero gold.
 */
#pragma once

#include "foundation/prefs/game_res.h"
#include "platform/core/fields.h"
#include "platform/draw/sprite.h"

namespace quillmar {

/// One reward or price.
struct ResInfo {
  ResInfo() = default;
  ResInfo(sdk::RES_type type, int value) : typeGift(type), value(value) {}
  ResInfo(engine::Sprite icon, sdk::RES_type type, int value) : iconGift(icon), typeGift(type), value(value) {}

  engine::Sprite iconGift;
  sdk::RES_type typeGift = sdk::RES_type::GOLD;
  int value = 0;

  void Describe(engine::Fields& fields) { fields("iconGift", iconGift)("typeGift", typeGift)("value", value); }
};

}  // namespace quillmar
