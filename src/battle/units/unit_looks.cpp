// What a Unit wears and shows: equipment, its side's colours, its health bar and its selection mark.

#include "battle/control/user_interface.h"
#include "battle/effects/health_bar.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/seam/level_rules.h"
#include "battle/units/unit.h"
#include "battle/units/unit_support.h"
#include "data/ranked/pvp_manager.h"
#include "data/units/mix_skin.h"
#include "data/units/team_manager.h"
#include "platform/draw/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/prefab.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

// Applied on top of the prefab's own scale, not in place of it.
constexpr float kHealthBarScale = 0.37f;

constexpr engine::Color kNoStar{0, 0, 0, 0};
constexpr engine::Color kFriendlyStar = engine::Rgb(0xffeb04);
constexpr engine::Color kEnemyStar = engine::Rgb(0xff0000);
constexpr SoundCue kSelectedCue{1, SoundCue::kAnywhere, 128, MixerGroup::DEFAULT};

/// None outside a ranked battle, or when the opponent came without one.
const Roster* OpponentRoster() {
  const PvpManager* pvp = PvpManager::Instance();
  return pvp && pvp->Opponent && pvp->Opponent->Team ? &*pvp->Opponent->Team : nullptr;
}

}  // namespace

// Friendly units wear the player's equipment in each mode, and in a ranked battle the enemy wears
// its owner's. Campaign enemies get the level's variant, and enemies in other modes the default.
// The colour slots come last and depend only on the side.
void Unit::SetUnitSkin() {
  const GAME_TYPE mode = LevelRules::current->GetGameType();
  if (IsFriendly() || mode == GAME_TYPE::RANKING) {
    SetEquippedSkin();
  } else if (IsEnemy() && mode == GAME_TYPE::CAMPAIGN) {
    SetLevelSkin();
  } else {
    SetDefaultSkin();
  }
  SetColorSlot(IsEnemy());
}

void Unit::SetEquippedSkin() {
  const Roster* roster = IsFriendly() ? &TeamManager::Instance()->GetTeam() : OpponentRoster();
  // With no opponent roster there is nothing to look up, so a ranked enemy falls back to the
  // default look.
  if (!roster) return SetDefaultSkin();
  Dress(TeamManager::Instance()->GetEquippedList(type, roster), std::nullopt);
}

void Unit::SetLevelSkin() { Dress(TeamManager::Instance()->GetEquippedList(type), LevelRules::current->skinIndex); }

/// Wears the pieces or, with a variant, that piece of each of their slots.
void Unit::Dress(const Equipments& pieces, std::optional<int> variant) {
  // Stored before the empty check, so an empty list also clears what the unit wore before.
  equipments = pieces;
  if (pieces.empty()) return;
  std::array<std::string, 3> names;
  // At most three pieces are read. With fewer, the remaining names stay empty and are still passed
  // to the mixer.
  for (std::size_t slot = 0; slot < std::min(names.size(), pieces.size()); ++slot) {
    const std::string& worn = pieces[slot].skinName;
    // The part before the slash names the set and the variant replaces what follows: "iron/3" with
    // variant 2 becomes "iron/2". A name without a slash is kept whole, so "iron" also becomes
    // "iron/2".
    names[slot] = variant ? fmt::format("{}/{}", worn.substr(0, worn.find('/')), *variant) : worn;
  }
  MixSkin::MixingSkinAnimation(*skeletonAnimation, names[0], names[1], names[2]);
}

void Unit::SetDefaultSkin() {
  equipments.clear();
  // A kind that is not in DefaultUnits loses its equipment list but keeps the skin its skeleton
  // already has.
  if (skeletonAnimation && std::ranges::count(TeamManager::DefaultUnits, type) > 0) {
    MixSkin::MixingSkinAnimation(*skeletonAnimation, {}, {}, {});
  }
}

void Unit::SetColorSlot(bool isEnemy) {
  if (!skeletonAnimation) return;
  const std::string& prefix = isEnemy && !enemySkin.empty() ? enemySkin : skin;
  // The attachment's name is the prefix joined to the slot's name, so prefix "red_" and slot
  // "Head" ask for "red_Head". The art must follow this pattern for each entry of BaseSlot.
  for (const engine::Name slot : BaseSlot) skeletonAnimation->SetAttachment(slot, prefix + slot.str());
}

// Needs boxCollider2d, because the bar is centred over the hit box and raised above its top by
// healthBarHeadOffset. It starts hidden and waits for UpdateHealthBar to show it.
void Unit::CreateHealthBar() {
  const engine::Box hitBox = boxCollider2d->Bounds();
  engine::Object& bar = engine::Prefab::Load("HealthBarCanvas").Instantiate(&object());
  bar.SetPosition(engine::Vec3(hitBox.centre().x, hitBox.max.y + healthBarHeadOffset, 0));
  bar.SetLocalScale(bar.localScale() * kHealthBarScale);
  healthBar = bar.GetInChildren<HealthBar>(true);
  healthBar->visibleHealthBar(false);
}

void Unit::UpdateHealthBar() {
  if (!UserInterface::instance) return;
  // Differences under one point don't count: 99.5 of 100 is unhurt, 99 is hurt.
  const bool isHurt = std::abs(health - maxHealth) >= 1;
  // With the default of 5 seconds, a change at second 10 keeps the bar up until just before second
  // 15.
  const bool isNews = engine::Time::Now() - lastHealthChange < healthBarShowTimeAfterChange;
  const bool isSecret = type == Type::STATUE && Battlefield::GameType == GAME_TYPE::RANKING;
  ShowHealthBar(isHurt && isNews && !isSecret);
}

void Unit::ShowHealthBar(bool isVisible) {
  if (!healthBar) return;
  // Switched only when the state differs, so repeated calls with the same value don't toggle the
  // bar again.
  if (healthBar->object().activeSelf() != isVisible) healthBar->visibleHealthBar(isVisible);
  // A hidden bar is not refreshed. Nothing goes stale, since the fill is worked out from current
  // health whenever it is shown.
  if (!isVisible) return;
  healthBar->UpdateStatus(*this);
  healthBar->SetBarAmount(health / maxHealth);
  Battlefield::SetRenderLayer(healthBar->object(), &object());
}

// Marks the selection in up to three places: bar, outline and star. Each is optional and checked
// separately, so a unit lacking one still shows the others.
void Unit::SetStar(bool isSelected) {
  if (healthBar) healthBar->SetFavoured(isSelected);
  if (skeletonAnimation) skeletonAnimation->outlined = isSelected;
  if (!starSlot) return;
  starSlot->color = !isSelected ? kNoStar : IsFriendly() ? kFriendlyStar : kEnemyStar;
  starSlot->SetEnabled(isSelected);
}

void Unit::SelectedUnit() {
  PlaySound("UnitSelected", engine::Camera::Main().object().position(), kSelectedCue);
  const bool isLarge = type == Type::GIANT_BOSS || type == Type::GIANT_LEADER;
  engine::Object& effect = AssetCache::GetEffect(isLarge ? "UnitSelectLarge" : "UnitSelect");
  effect.SetParent(&object());
  effect.SetPosition(position());
  // Played only from a standing pose, so selecting a unit doesn't cut off a run or an attack.
  if (IsInStandAnimation()) PlayAnimation(unitSelectedAnimation, false);
}

}  // namespace quillmar
