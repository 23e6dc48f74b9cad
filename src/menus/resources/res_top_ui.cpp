#include "menus/resources/res_top_ui.h"

#include <algorithm>

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/economy/constant.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/resources/energy_resource_ui.h"
#include "menus/settings/popup_setting.h"
#include "menus/shop/popup_shop.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/counting.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ResTopUI>();

}  // namespace

void ResTopUI::Describe(engine::Fields& fields) {
  fields("txtCoin", gold.text)("txtGem", gems.text)("btnCoin", btnCoin)("btnGem", btnGem);
  fields.Optional("energyResourceUI", energyResourceUI).Optional("btnSetting", btnSetting);
}

void ResTopUI::OnWake() {
  DataManager::OnAddCoin.Subscribe(this, [this](auto... change) { SetTxtCoin(change...); });
  DataManager::OnAddGem.Subscribe(this, [this](auto... change) { SetTxtGem(change...); });
}

// Deactivation may have cut a count short.
void ResTopUI::OnEnable() {
  for (Counter* counter : {&gold, &gems}) counter->JumpTo(sdk::GameRes::getRes(counter->kind));
}

void ResTopUI::OnStart() {
  btnCoin->onClick.Subscribe(this, [this] { OpenResourceShop(); });
  btnGem->onClick.Subscribe(this, [this] { OpenResourceShop(); });
  if (btnSetting) btnSetting->onClick.Subscribe(this, [this] { evtSetting(); });
  if (energyResourceUI) energyResourceUI->Initialize();
}

void ResTopUI::SetTxtCoin(int startValue, int endValue, float /*delayTime*/, bool showAnim) {
  Change(gold, startValue, endValue, showAnim);
}

void ResTopUI::SetTxtGem(int startValue, int endValue, float /*delayTime*/, bool showAnim) {
  Change(gems, startValue, endValue, showAnim);
}

void ResTopUI::Change(Counter& counter, int startValue, int endValue, bool showAnim) {
  if (!showAnim || !object().activeInScene()) return counter.JumpTo(endValue);
  counter.shown = startValue;
  counter.target = std::max(endValue, 0);
  if (!counter.count.IsRunning()) counter.count = StartRoutine(Count(counter));
}

engine::Routine ResTopUI::Count(Counter& counter) {
  float progress = 0;
  do {
    co_await engine::NextFrame();
    progress += CountingDelta();
    const double step = static_cast<double>(counter.target - counter.shown) * progress;
    counter.Show(progress >= 1 ? counter.target : static_cast<int>(counter.shown + step));
  } while (counter.shown != counter.target);
  counter.Show(sdk::GameRes::getRes(counter.kind));  // it may also have changed unannounced
}

void ResTopUI::Counter::Show(int amount) {
  shown = std::max(amount, 0);
  sdk::UIExtensions::SetValue(text.get(), Constant::ConvertMoneyToString(shown));
}

void ResTopUI::Counter::JumpTo(int amount) {
  count.Stop();
  Show(amount);
  target = shown;
}

void ResTopUI::OpenResourceShop() {
  sdk::FIRhelper::logEvent("open_resource_shop_from_res");
  SoundManager::PlayClickButton();
  if (const auto shop = GamePlugins::PopupManager::ShowPopup<PopupShop>()) shop->showShopGoldGem();
}

void ResTopUI::evtSetting() {
  SoundManager::PlayClickButton();
  GamePlugins::PopupManager::ShowPopup<PopupSetting>();
}

}  // namespace quillmar
