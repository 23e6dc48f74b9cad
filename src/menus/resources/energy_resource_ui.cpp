/*
 * Keeps the energy counter in step with the energy manager while the component is enabled. A
 * change starts `Count`, which moves the number towards the stored energy and finishes in
 * `UpdateEnergyResourceUI`; a shortage turns the number red and brings up a note. `shown` holds
 * the number on display, so a new count goes on from where the last one stopped.
 */
#include "menus/resources/energy_resource_ui.h"

#include <cmath>

#include "data/audio/sound_manager.h"
#include "data/economy/energy_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/shop/popup_shop.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/counting.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<EnergyResourceUI>();

constexpr engine::Color kNormalColor{0xFD / 255.f, 0xE3 / 255.f, 0xA0 / 255.f, 1};
constexpr engine::Color kLossColor{1, 0, 0, 1};
constexpr engine::Color kGainColor{0, 1, 0, 1};
constexpr float kWarningSeconds = 0.3f;
/// Long enough to read the note.
constexpr float kShortageNoteSeconds = 2.5f;

float CountSeconds(int amount) {
  const int size = std::abs(amount);
  // A change of 1 counts for a quarter of a second, 2 to 5 for half a second, and anything larger
  // for a full one.
  return size == 1 ? 0.25f : size <= 5 ? 0.5f : 1;
}

void OpenShop() {
  sdk::FIRhelper::logEvent("open_shop_energy");
  SoundManager::PlayClickButton();
  if (const auto shop = GamePlugins::PopupManager::ShowPopup<PopupShop>()) shop->showShopGoldGem();
}

}  // namespace

void EnergyResourceUI::Describe(engine::Fields& fields) {
  fields("txtEnergy", txtEnergy)("btnEnergy", btnEnergy)("recharge", recharge);
  // A layout may do without these two, so they are tested before use.
  fields.Optional("txtEnergyRecharge", txtEnergyRecharge).Optional("shortage", shortage);
}

void EnergyResourceUI::OnWake() { btnEnergy->onClick.Subscribe(this, OpenShop); }

void EnergyResourceUI::OnEnable() {
  EnergyManager::OnChangeEnergy.Subscribe(this, [this](int amount) { SetTxtEnergy(amount); });
  EnergyManager::NotifyNotEnoughEnergy.Subscribe(this, [this] { SetWarningEnergy(); });
  // Changes made while this was disabled went unheard, so the number is read afresh.
  SetTxtEnergy(0);
}

void EnergyResourceUI::OnDisable() {
  EnergyManager::OnChangeEnergy.Unsubscribe(this);
  EnergyManager::NotifyNotEnoughEnergy.Unsubscribe(this);
}

void EnergyResourceUI::OnFrame() {
  if (!EnergyManager::Instance()->IsEnergyFull()) ShowCountdown();
}

void EnergyResourceUI::SetTxtEnergy(int amount) {
  // Two running counts would write to the same number in turn.
  count.Stop();
  if (amount == 0) return UpdateEnergyResourceUI();
  count = StartRoutine(Count(amount));
}

// Heads for the stored energy, since a gain may have been cut off at the maximum.
engine::Routine EnergyResourceUI::Count(int amount) {
  const int target = EnergyManager::Instance()->CurrentEnergy;
  float seconds = 0;
  while (shown != target && seconds < CountSeconds(amount)) {
    // The fraction applies to what is left, not to the whole way: from 10 to 20, 0.1 gives 11, and
    // 0.2 then gives 11 + 9 * 0.2 = 12.8, shown as 12. Rounding down on a gain and up on a loss
    // keeps the number from running ahead.
    const double next = shown + (static_cast<double>(target) - shown) * seconds;
    Show(static_cast<int>(amount < 0 ? std::ceil(next) : std::floor(next)), amount < 0 ? kLossColor : kGainColor);
    co_await engine::NextFrame();
    seconds += CountingDelta();
  }
  UpdateEnergyResourceUI();
}

void EnergyResourceUI::UpdateEnergyResourceUI() {
  const auto energy = EnergyManager::Instance();
  Show(energy->CurrentEnergy, kNormalColor);
  recharge->SetActive(!energy->IsEnergyFull());
  ShowCountdown();
}

void EnergyResourceUI::SetWarningEnergy() {
  txtEnergy->color = kLossColor;
  CallLater("EndWarning", kWarningSeconds, [this] { txtEnergy->color = kNormalColor; });
  if (!shortage) return;
  shortage->SetActive(true);
  // A repeated shortage restarts the note's time; otherwise the earlier call would end it too
  // soon.
  CancelCall("EndShortageNote");
  CallLater("EndShortageNote", kShortageNoteSeconds, [this] { shortage->SetActive(false); });
}

void EnergyResourceUI::Show(int energy, engine::Color color) {
  shown = energy;
  sdk::UIExtensions::SetValue(txtEnergy.get(), energy);
  txtEnergy->color = color;
}

void EnergyResourceUI::ShowCountdown() {
  if (!txtEnergyRecharge) return;
  sdk::UIExtensions::SetValue(txtEnergyRecharge.get(), EnergyManager::Instance()->GetRemainRechargeTimeInMinutes());
}

}  // namespace quillmar
