/*
 * Drives the gold and gem counters of the top bar and their shortage notes. A change of money
 * reaches `Change`, which either jumps to the new amount or lets the counter's single `Count`
 * routine run there. Enabled bars stand in the shared list `inView` in the order they were
 * enabled, and only the last one answers a shortage. A note ends by a timed call that is named
 * after its counter.
 */
#include "menus/resources/res_top_ui.h"

#include <algorithm>
#include <vector>

#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/economy/constant.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/resources/energy_resource_ui.h"
#include "menus/settings/popup_setting.h"
#include "menus/shop/popup_shop.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/counting.h"
#include "widgets/shortage.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ResTopUI>();

/// Long enough to read the note, as the energy counter's.
constexpr float kShortageNoteSeconds = 2.5f;
constexpr float kNudgeSeconds = 0.6f;
const engine::Vec2 kNudge{0.35f, 0.35f};
constexpr const char* kBothMissing = "gold_gems_missing";

}  // namespace

void ResTopUI::Describe(engine::Fields& fields) {
  fields("txtCoin", gold.text)("txtGem", gems.text)("btnCoin", btnCoin)("btnGem", btnGem);
  fields.Optional("goldShortage", gold.shortage).Optional("gemShortage", gems.shortage);
  fields.Optional("goldPlus", gold.plus).Optional("gemPlus", gems.plus);
  fields.Optional("energyResourceUI", energyResourceUI).Optional("btnSetting", btnSetting);
}

void ResTopUI::OnWake() {
  // These subscriptions outlast `OnDisable`, so changes also arrive while the bar is inactive;
  // `Change` then jumps, as no routine is started on an inactive object.
  DataManager::OnAddCoin.Subscribe(this, [this](auto... change) { SetTxtCoin(change...); });
  DataManager::OnAddGem.Subscribe(this, [this](auto... change) { SetTxtGem(change...); });
}

// Deactivation may have cut a count short.
void ResTopUI::OnEnable() {
  for (Counter* counter : {&gold, &gems}) counter->JumpTo(sdk::GameRes::getRes(counter->kind));
  Shortage::OnShortage.Subscribe(this, [this](sdk::RES_type kind) {
    if (!IsFrontmost()) return;
    if (kind == gold.kind) ShowShortage(gold);
    if (kind == gems.kind) ShowShortage(gems);
  });
  // The end of the list is the front, so the bar enabled last takes over until it is disabled.
  inView.push_back(this);
}

void ResTopUI::OnDisable() {
  Shortage::OnShortage.Unsubscribe(this);
  std::erase(inView, engine::Ref<ResTopUI>(this));
  for (Counter* counter : {&gold, &gems})
    if (counter->shortage) counter->shortage->SetActive(false);
}

// A popup's bar lies over the screen's; only the one in front speaks.
bool ResTopUI::IsFrontmost() const {
  // Drops bars that no longer exist, so that a dead one cannot hold the front place.
  std::erase_if(inView, [](const engine::Ref<ResTopUI>& bar) { return !bar; });
  return !inView.empty() && inView.back().get() == this;
}

// The two notes would lie over each other: while one is up, a refusal of the other kind turns it into one note under
// the gold counter that names both.
void ResTopUI::ShowShortage(Counter& counter) {
  if (!counter.shortage) return;
  Counter& other = &counter == &gold ? gems : gold;
  const bool isBoth = other.shortage && other.shortage->activeSelf();
  if (isBoth) HideShortage(other);
  // This never picks a missing note: if gold was refused, its note was tested at the top, and if
  // gems were, `isBoth` has tested it. A second gem refusal finds the gold note up and keeps the
  // joint text, while a second gold refusal finds the gem note down and goes back to gold alone.
  Counter& noted = isBoth ? gold : counter;
  noted.shortage->SetActive(true);
  if (auto* label = noted.shortage->GetInChildren<engine::Text>()) label->SetKey(isBoth ? kBothMissing : noted.missing);
  // Gives the note its full time again when it is already up.
  CancelCall(EndCall(noted));
  CallLater(
      EndCall(noted), kShortageNoteSeconds, [this, &noted] { HideShortage(noted); }, engine::Clock::kReal);
  if (!counter.plus) return;
  // An earlier punch may still be under way, and the new one should start from the normal size.
  counter.plus->SetLocalScale({1, 1});
  engine::tween::PunchScale(*counter.plus, kNudge, kNudgeSeconds);
}

void ResTopUI::HideShortage(Counter& counter) {
  // A call left pending could switch off a later note of the same counter.
  CancelCall(EndCall(counter));
  counter.shortage->SetActive(false);
}

std::string ResTopUI::EndCall(const Counter& counter) {
  // The kind is part of the name, so that cancelling one counter's call leaves the other's alone.
  return engine::Format("EndShortage{0}", engine::EnumName(counter.kind));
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
  // `Show` never goes below 0, so with a negative target `Count` would never reach its end.
  counter.target = std::max(endValue, 0);
  // A running routine reads `shown` and `target` anew each frame, so a change in mid-count only
  // needs the new values. A second routine would move the same number twice.
  if (!counter.count.IsRunning()) counter.count = StartRoutine(Count(counter));
}

engine::Routine ResTopUI::Count(Counter& counter) {
  float progress = 0;
  do {
    co_await engine::NextFrame();
    progress += CountingDelta();
    // `progress` applies to the rest of the way: from 0 to 100, 0.1 shows 10, and 0.2 then shows
    // 10 + 90 * 0.2 = 28. Small gaps can round to no step at all, so from 1 on the target is set
    // outright.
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
  // Taken from `shown`, which `Show` has already limited to 0 or more, so the two agree after a
  // jump.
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
