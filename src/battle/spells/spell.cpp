/*
 * Carries a spell through its life: Init registers it with the caster's side and marks the cast as
 * pending, the next OnFrame runs OnCast, and the end of the cooldown deactivates the object, whose
 * OnDisable unregisters it.
 */
#include "battle/spells/spell.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "data/audio/play_sound.h"

namespace quillmar {

bool Spell::MayCast(ShopData::Item item) {
  const auto has = [](UnitType type) { return Battlefield::current->friendlyTeam->NumberOfUnitsOfType(type) > 0; };
  switch (item) {
    case ShopData::Item::MINER_GOLD_RUSH:
      return has(UnitType::MINER);
    case ShopData::Item::VIDEVIZEVE_RAGE:
      return has(UnitType::VIDEVIZEVE);
    case ShopData::Item::DUZUDIVA_MADNESS:
      return has(UnitType::DUZUDIVA) || has(UnitType::DUZUDIVA_ORVELUN);
    default:
      return true;
  }
}

void Spell::Init(Team* caster) {
  team = caster;
  team->spells[item] = this;
  castTime = engine::Time::Now();
  isCastPending = true;
}

float Spell::GetCooldownRatioRemaining() const {
  // 5 seconds into a cooldown of 20 this gives 0.75. A cooldown of zero gives 0, so such a spell
  // still casts but ends in the same frame.
  return cooldown > 0 ? engine::Clamp01(1 - (engine::Time::Now() - castTime) / cooldown) : 0;
}

void Spell::Announce(std::string_view sound, float volume) { PlayScreenSound(sound, volume, 1); }

void Spell::Describe(engine::Fields& fields) { fields("cooldown", cooldown)("item", item); }

void Spell::OnFrame() {
  if (std::exchange(isCastPending, false) && team) OnCast();
  if (GetCooldownRatioRemaining() == 0) object().SetActive(false);
}

void Spell::OnDisable() {
  // A later cast of the same item may have taken the entry, which must then stay.
  if (team && team->GetSpell(item) == this) team->spells.erase(item);
  team = nullptr;
  isCastPending = false;
}

}  // namespace quillmar
