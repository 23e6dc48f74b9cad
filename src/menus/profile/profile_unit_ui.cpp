/*
 * Fills one roster card from a unit's data. Initiate shows either the statue image or the animated
 * figure, writes power and level, and only then switches the card on. ShowFigure adjusts the
 * figure for giants and miners and does not undo it for other types, so each unit needs a fresh
 * card.
 */
#include "menus/profile/profile_unit_ui.h"

#include "data/units/mix_skin.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ProfileUnitUI>();

constexpr float kGiantScale = 0.7f;
constexpr engine::Vec2 kMinerPivot{0.3f, 0};

}  // namespace

void ProfileUnitUI::Describe(engine::Fields& fields) {
  fields("statueImage", statueImage)("skeletonGraphic", skeletonGraphic)("idleClip", idleClip);
  fields("txtPower", txtPower)("txtLvl", txtLvl)("giantHeight", giantHeight);
}

void ProfileUnitUI::Initiate(const UserUnitData& userUnitData, const engine::SkeletonAsset& skeletonDataAsset) {
  const bool isStatue = userUnitData.unitType == UnitType::STATUE;
  statueImage->object().SetActive(isStatue);
  skeletonGraphic->object().SetActive(!isStatue);
  if (!isStatue) ShowFigure(userUnitData, skeletonDataAsset);
  SetTextWith(txtPower, "power_x", userUnitData.power);
  SetTextWith(txtLvl, "lvl_x", userUnitData.level);
  object().SetActive(true);
}

void ProfileUnitUI::ShowFigure(const UserUnitData& unit, const engine::SkeletonAsset& skeletonData) {
  engine::Object& figure = skeletonGraphic->object();
  if (unit.unitType == UnitType::GIANT) {
    figure.SetSize({figure.size().x, giantHeight});
    figure.SetLocalScale(kGiantScale);
  }
  if (unit.unitType == UnitType::MINER) {
    engine::Rect rect = figure.rect().value();
    rect.pivot = kMinerPivot;
    figure.SetRect(rect);
  }
  // The data goes in before the clip starts and the skins are mixed, as both apply to the skeleton
  // it describes.
  skeletonGraphic->SetData(skeletonData);
  skeletonGraphic->Play(0, idleClip, true);
  // Without skin names the mixing is skipped; otherwise there must be at least three, since
  // names.at(2) is read.
  if (const auto names = unit.GetSkinNames(); !names.empty())
    MixSkin::MixingSkinGraphic(*skeletonGraphic, names.at(0), names.at(1), names.at(2));
}

}  // namespace quillmar
