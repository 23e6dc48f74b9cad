/*
 * Each summon builds its units once, in OnCast, through the caster's side. None overrides
 * AiShouldCast, so the base answer of yes applies to a persona.
 */
#include "battle/spells/summon_spells.h"

#include "battle/teams/team.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SummonElite, SummonGiant, SummonGoldenDuzudiva, SpawnVurud>();

constexpr int kElitesOfEachKind = 4;

}  // namespace

void SummonElite::OnCast() {
  Announce("SummonElite");
  for (const UnitType type : {UnitType::DUZUDIVA_ELITE, UnitType::ARCHER_ELITE})
    for (int i = 0; i < kElitesOfEachKind; ++i) team->BuildUnit(type, true);
}

void SummonGiant::OnCast() { team->BuildUnit(UnitType::GIANT_LEADER, true); }

void SummonGoldenDuzudiva::OnCast() {
  Announce("GoldenDuzudiva");
  team->BuildUnit(UnitType::DUZUDIVA_GOLD, true);
}

void SpawnVurud::OnCast() { team->BuildUnit(UnitType::VURUD, true); }

}  // namespace quillmar
