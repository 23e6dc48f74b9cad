/*
 * Turns a kind's presentation data into a name, a playing figure and the equipment it wears.
 */
#include "menus/upgrade/unit_info.h"

#include "data/units/mix_skin.h"
#include "data/units/team_manager.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/strings.h"

namespace quillmar {

void UnitInfo::Describe(engine::Fields& fields) {
  fields("typeUnit", typeUnit)("spIconUnit", spIconUnit)("skeletonDataAsset", skeletonDataAsset);
  fields("defaultSkin", defaultSkin)("defaultAnim", defaultAnim)("figureHeight", figureHeight);
  fields("levelUnlock", levelUnlock)("upgradeWeight", upgradeWeight);
}

// A kind missing from DefaultUnits gets the miner's name, so the result is never empty.
std::string UnitInfo::getName() const {
  for (const UnitType kind : TeamManager::DefaultUnits)
    if (kind == typeUnit) return engine::ToLower(engine::EnumName(kind));
  return "miner";
}

void UnitInfo::ShowOn(engine::Skeleton& figure, const engine::SkeletonAsset& data, std::string_view skin,
                      std::string_view clip) const {
  // Only the height is set; the width stays as it was. The skin and the clip follow SetData
  // because they are names within that data.
  figure.object().SetSize({figure.object().size().x, figureHeight});
  figure.SetData(data);
  figure.SetSkin(engine::Name(skin));
  figure.Play(0, engine::Name(clip), true);
}

void Dress(engine::Skeleton& figure, const Equipments& equipments) {
  // A list may be shorter than three: with two entries, slot 2 gives an empty name instead of
  // reading past the end.
  const auto worn = [&](std::size_t slot) { return slot < equipments.size() ? equipments[slot].skinName : ""; };
  MixSkin::MixingSkinGraphic(figure, worn(0), worn(1), worn(2));
}

}  // namespace quillmar
