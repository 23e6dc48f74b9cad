/*
 * Fills the popup from one feature record and hides it when its button is pressed. Initialize sets
 * the contents and OnStart connects the button, so showing another feature needs only another
 * Initialize.
 */
#include "menus/settings/popup_unlock_feature.h"

#include "data/audio/play_sound.h"
#include "foundation/text/ui_extensions.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupUnlockFeature>();

}  // namespace

void PopupUnlockFeature::Initialize(const UnlockFeatureData::UnlockFeature& feature) {
  PlayPlainSound("LevelWin");
  sdk::UIExtensions::SetText(txtTitle, feature.featureNameKey);
  sdk::UIExtensions::SetText(txtDescription, feature.featureDescriptionKey);
  background->sprite = feature.background;
  backgroundLight->color = feature.backgroundColor;
  // The skeleton data goes in before the skin and the animation, which are picked by name. All
  // three come from the same record, and the names must belong to that data.
  skeletonGraphic->SetData(feature.skeletonDataAsset);
  skeletonGraphic->SetSkin(engine::Name(feature.skinName));
  skeletonGraphic->Play(0, engine::Name(feature.animationName), true);
}

void PopupUnlockFeature::OnStart() {
  tabToContinueBtn->onClick.Subscribe(this, [this] { Hide(); });
}

void PopupUnlockFeature::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("tabToContinueBtn", tabToContinueBtn)("txtTitle", txtTitle)("txtDescription", txtDescription);
  fields("skeletonGraphic", skeletonGraphic)("background", background)("backgroundLight", backgroundLight);
}

}  // namespace quillmar
