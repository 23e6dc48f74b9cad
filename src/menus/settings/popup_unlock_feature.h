/*
 * Declares a popup that is filled from an unlock record and closed by one button. The engine's
 * widgets are only forward declared, so code that calls their methods must include their headers
 * itself.
 */
#pragma once

#include "data/campaign/unlock_feature_data.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace quillmar {

/// Announces a mode that a win has opened.
class PopupUnlockFeature : public GamePlugins::BasePopup {
 public:
  void Initialize(const UnlockFeatureData::UnlockFeature& feature);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> tabToContinueBtn;
  engine::Ref<engine::Text> txtTitle, txtDescription;
  engine::Ref<engine::Skeleton> skeletonGraphic;
  engine::Ref<engine::Image> background, backgroundLight;
};

}  // namespace quillmar
