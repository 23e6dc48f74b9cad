#include "foundation/popups/unsaved_progress.h"

#include <cmath>

#include "foundation/popups/popup_manager.h"
#include "foundation/seam.h"
#include "foundation/text/ui_extensions.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/window/leaving.h"

namespace GamePlugins {
namespace {

const bool kRegistered = engine::Register<UnsavedOnLeaving, PopupUnsaved>();

constexpr double kSecondsInAMinute = 60;

/// Whether the game may close now: nothing is unsaved, or the save that is tried once more takes it.
bool MayLeave() {
  if (!engine::prefs::Unsaved() || engine::prefs::SaveLast()) return true;
  if (const engine::Ref<PopupUnsaved> popup = PopupManager::ShowPopup<PopupUnsaved>()) {
    popup->Tell();
    return false;
  }
  engine::prefs::LeaveUnsaved();  // with nothing to ask the player with, the close goes on; the next start tells why
  return true;
}

}  // namespace

void UnsavedOnLeaving::OnWake() { engine::leaving::SetHold(MayLeave); }
void UnsavedOnLeaving::OnDestroy() { engine::leaving::SetHold({}); }

void PopupUnsaved::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("retryButton", retryButton)("quitButton", quitButton)("unsavedText", unsavedText)("reasonText", reasonText);
  fields("reasonKeys", reasonKeys)("otherReasonKey", otherReasonKey)("minutesKey", minutesKey)("minuteKey", minuteKey);
}

void PopupUnsaved::OnWake() {
  retryButton->onClick.Subscribe(this, [this] { TryAgain(); });
  quitButton->onClick.Subscribe(this, [this] { QuitWithoutSaving(); });
}

void PopupUnsaved::Tell() {
  const double minutes = std::ceil(engine::prefs::UnsavedSeconds() / kSecondsInAMinute);
  if (minutes <= 1) {
    sdk::UIExtensions::SetText(unsavedText.get(), minuteKey);
  } else {
    sdk::UIExtensions::SetText(unsavedText.get(), minutesKey, sdk::StateCapText::None, sdk::FormatText::F_Int,
                               static_cast<int>(minutes));
  }
  const std::optional<engine::prefs::Notice> trouble = engine::prefs::SavingTrouble();
  const auto reason = trouble ? reasonKeys.find(*trouble) : reasonKeys.end();
  sdk::UIExtensions::SetText(reasonText.get(), reason != reasonKeys.end() ? reason->second : otherReasonKey);
}

void PopupUnsaved::TryAgain() {
  sdk::Seam::Get().playClickSound();
  if (engine::prefs::SaveLast()) {
    Hide();
    engine::leaving::Go();
    return;
  }
  Tell();
  Show();  // again, so that the player sees that it did not work
}

void PopupUnsaved::QuitWithoutSaving() {
  sdk::Seam::Get().playClickSound();
  engine::prefs::LeaveUnsaved();
  engine::leaving::Go();
}

}  // namespace GamePlugins
