/*
 * Shows which modes can be played and sends a tap on each card to its screen. OnEnable redraws the
 * two lockable cards from the unlock data, so progress made while the popup was disabled appears
 * when it is enabled again. OnStart connects the buttons to the free functions, which leave
 * through MenuSeam; ranked play also passes an energy check on the way.
 */
#include "menus/road/popup_select_mode.h"

#include "data/audio/sound_manager.h"
#include "data/economy/energy_manager.h"
#include "flow/menu_seam.h"
#include "foundation/popups/popup_manager.h"
#include "platform/net/web.h"
#include "platform/skeleton/skeleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/labels.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;
using sdk::FIRhelper;

const bool kRegistered = engine::Register<PopupSelectMode>();

void PlayCampaign() {
  FIRhelper::logEvent("open_select_campaign_level");
  SoundManager::PlayClickButton();
  MenuSeam::Get().OpenSelectLevel();
}

// The connection may have dropped since OnEnable drew the card, so it is tested again, and an
// unreachable network ends the tap with no sound or event. Hiding the popup and opening
// matchmaking sit in the callback, so neither happens unless TryToUseEnergy runs it.
void PlayRanked() {
  if (!engine::web::IsReachable()) return;
  SoundManager::PlayClickButton();
  FIRhelper::logEvent("play_button_pvp_mode");
  EnergyManager::Instance()->TryToUseEnergy(EnergyManager::kRankedBattleCost, [] {
    PopupManager::SequenceHidePopup();
    MenuSeam::Get().OpenMatchMaking();
  });
}

void PlaySurvival() {
  FIRhelper::logEvent("play_button_reduvaz_avoza");
  SoundManager::PlayClickButton();
  PopupManager::SequenceHidePopup();
  MenuSeam::Get().ShowScreenEndless();
}

}  // namespace

// A card opens only when its feature is unlocked and reachable. The lock's text follows the unlock
// alone: an unlocked mode without a connection says mode_offline, while a locked one says
// mode_locked whether or not there is a connection.
void PopupSelectMode::ModeButton::Show(const UnlockFeatureData::UnlockFeature& feature, bool isReachable) const {
  const bool isOpen = feature.isUnlocked() && isReachable;
  button->SetUsable(isOpen);
  skeletonGraphic->visible = isOpen;
  lockImage->object().SetActive(!isOpen);
  SetTextWith(lockImage->object().GetInChildren<engine::Text>(true),
              feature.isUnlocked() ? "mode_offline" : "mode_locked", feature.unlockLevel);
}

void PopupSelectMode::ModeButton::Describe(engine::Fields& fields) {
  fields("button", button)("skeletonGraphic", skeletonGraphic)("lockImage", lockImage);
}

void PopupSelectMode::OnEnable() {
  for (const auto& feature : UnlockFeatureData::Instance().features) {
    if (feature.featureType == UnlockFeatureData::FeatureType::PvpMode) {
      pvpMode.Show(feature, engine::web::IsReachable());
    } else {
      // Survival passes true because it does not depend on the connection.
      endlessMode.Show(feature, true);
    }
  }
}

void PopupSelectMode::OnStart() {
  btnCampaign->onClick.Subscribe(this, PlayCampaign);
  pvpMode.button->onClick.Subscribe(this, PlayRanked);
  endlessMode.button->onClick.Subscribe(this, PlaySurvival);
}

void PopupSelectMode::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnCampaign", btnCampaign)("pvpMode", pvpMode)("endlessMode", endlessMode);
}

}  // namespace quillmar
