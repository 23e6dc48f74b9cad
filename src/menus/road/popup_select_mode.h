#pragma once

#include "data/campaign/unlock_feature_data.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class Skeleton;
}  // namespace engine

namespace quillmar {

/// The three ways to play. Ranked battles and survival open with campaign progress.
class PopupSelectMode : public GamePlugins::BasePopup {
 public:
  /// The card of a mode that can be locked.
  struct ModeButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Skeleton> skeletonGraphic;
    /// It has a text below it, which says what opens the mode.
    engine::Ref<engine::Image> lockImage;

    void Show(const UnlockFeatureData::UnlockFeature& feature, bool isReachable) const;
    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnCampaign;
  ModeButton pvpMode, endlessMode;
};

}  // namespace quillmar
