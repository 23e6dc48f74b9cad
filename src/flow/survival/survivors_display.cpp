/*
 * Fills a row of slots with unit counts from the friendly team whenever the component is enabled.
 * Child slots and configured entries are paired by position, so the two orders must agree; each
 * entry decides its slot's sprite, text and visibility.
 */
#include "flow/survival/survivors_display.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ReduvazAvozAurvivingUnit, ReduvazAvozAurvivorsDisplay>();

}  // namespace

void ReduvazAvozAurvivingUnit::Describe(engine::Fields& fields) { fields("image", image)("text", text); }

void ReduvazAvozAurvivorsDisplay::UnitShowData::Describe(engine::Fields& fields) {
  fields("type", type)("smuggledInTypes", smuggledInTypes)("sprite", sprite);
}

void ReduvazAvozAurvivorsDisplay::Describe(engine::Fields& fields) { fields("unitsToShow", unitsToShow); }

void ReduvazAvozAurvivorsDisplay::OnEnable() {
  const Team* army = Battlefield::current ? Battlefield::current->friendlyTeam : nullptr;
  if (!army) return;
  std::size_t index = 0;
  for (ReduvazAvozAurvivingUnit* slot : object().GetAllInChildren<ReduvazAvozAurvivingUnit>(true)) {
    // Throws when there are more slots than entries, while surplus entries are ignored.
    const UnitShowData& entry = unitsToShow.at(index++);
    int count = army->NumberOfUnitsOfType(entry.type);
    // Two units of the main type and three of a listed kind show as "x5".
    for (const UnitType kind : entry.smuggledInTypes) count += army->NumberOfUnitsOfType(kind);
    slot->image->sprite = entry.sprite;
    slot->text->SetText("x" + std::to_string(count));
    slot->object().SetActive(count > 0);
  }
}

}  // namespace quillmar
