/*
 * Runs the prize wheel from the price to the granted prize. Each way to spin takes its price and
 * calls handleSpin, which starts the wheel and stores the drawn prize as owed. When the wheel
 * stops, OnSpinEnd passes the prize to PopupSpin1, which updates the debt if it is doubled, then
 * pays and clears it. ChangeState picks the buttons that apply, and UpdateUsableButtons locks them
 * while the wheel turns.
 */
#include "menus/rewards/popup_spin.h"

#include "ads/rewarded_ad.h"
#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "data/data_manager.h"
#include "data/quests/quest_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/rewards/rewarding.h"
#include "platform/ui/button.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"
#include "widgets/labels.h"
#include "widgets/shortage.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupSpin, PopupSpin1>();

using sdk::FIRhelper;
using sdk::GameRes;
using sdk::RES_type;

constexpr char kReason[] = "spin";
/// The step of the spin lesson at which the spin is free.
constexpr int kFreeLessonStep = 2;

}  // namespace

void PopupSpin::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnClose", btnClose)("priceSpinGold", priceSpinGold)("pickerWheel", pickerWheel);
  fields("txtTicket", txtTicket)("txtPriceGold", txtPriceGold);
  fields("txtDelaySpinFree", txtDelaySpinFree)("txtTurnSpinAds", txtTurnSpinAds);
  fields("btnSpinFree", btnSpinFree)("btnSpinByGold", btnSpinByGold);
  fields("btnSpinByTicket", btnSpinByTicket)("btnSpinByAds", btnSpinByAds);
}

void PopupSpin::OnStart() {
  // PopupSpin1 reaches the wheel's popup through this when it pays.
  instance = this;
  btnClose->onClick.Subscribe(this, [this] { OnCloseClick(); });
  btnSpinFree->onClick.Subscribe(this, [this] { SpinFree(); });
  btnSpinByTicket->onClick.Subscribe(this, [this] { TicketSpinClick(); });
  btnSpinByGold->onClick.Subscribe(this, [this] { GoldSpinClick(); });
  btnSpinByAds->onClick.Subscribe(this, [this] { AdsSpinClick(); });
  pickerWheel->onSpinStart.Subscribe(this, [this] { OnSpinStart(); });
  pickerWheel->onSpinEnd.Subscribe(this, [this](const engine::WheelPiece& piece) { OnSpinEnd(piece); });
  sdk::UIExtensions::SetValue(txtPriceGold.get(), priceSpinGold);
  DataManager::OnAddTicket.Subscribe(this, [this](int count) { SetTicketTxt(count); });
  ChangeState();
}

void PopupSpin::OnShowFinish() {
  BasePopup::OnShowFinish();
  // Read again at each showing, since tickets or the free spin may have changed in the meantime.
  ChangeState();
}

void PopupSpin::OnFrame() {
  // With the free button in view there is nothing to count down. Once the wait is over,
  // ChangeState shows that button, so later frames stop here.
  if (btnSpinFree->object().activeSelf()) return;
  if (DataManager::IsFreeSpin()) return ChangeState();
  const engine::TimeSpan wait = DataManager::GetWaitTimeSpin();
  SetTextWith(txtDelaySpinFree.get(), "free_in_x",
              engine::Format("{0:00}:{1:00}:{2:00}", wait.Hours(), wait.Minutes(), wait.Seconds()));
}

void PopupSpin::ChangeState() {
  const int tickets = GameRes::getRes(RES_type::SPIN_TICKET);
  const bool isFree = DataManager::IsFreeSpin() || DataManager::TutorialSpin() == kFreeLessonStep;
  // A free spin comes before tickets, and tickets before gold and ads. With no free spin, 2
  // tickets show only the ticket button, while 0 tickets show gold, ad and countdown.
  const bool isPaid = !isFree && tickets <= 0;
  btnSpinFree->object().SetActive(isFree);
  btnSpinByTicket->object().SetActive(!isFree && !isPaid);
  btnSpinByGold->object().SetActive(isPaid);
  btnSpinByAds->object().SetActive(isPaid);
  txtDelaySpinFree->object().SetActive(isPaid);
  UpdateUsableButtons();
  SetTicketTxt(tickets);
  SetTextWith(txtTurnSpinAds.get(), "free_x",
              engine::Format("{0}/{1}", DataManager::CountAdsSpinInDay(), DataManager::kAdsSpinsPerDay));
}

void PopupSpin::UpdateUsableButtons() {
  const bool isIdle = !pickerWheel->IsSpinning();
  for (const auto& button : {btnClose, btnSpinFree, btnSpinByTicket, btnSpinByGold}) button->SetUsable(isIdle);
  // The ad button needs a turn left today as well as a wheel at rest.
  btnSpinByAds->SetUsable(isIdle && DataManager::CountAdsSpinInDay() > 0);
}

void PopupSpin::SetTicketTxt(int count) { sdk::UIExtensions::SetValue(txtTicket.get(), count); }

// Nothing is checked here: ChangeState shows this button only while a spin is free.
void PopupSpin::SpinFree() {
  SoundManager::PlayClickButton();
  FIRhelper::logEvent("spin_free_click");
  DataManager::SetLastSpin();
  handleSpin();
  RefreshHomeBadges();
}

void PopupSpin::TicketSpinClick() {
  SoundManager::PlayClickButton();
  if (GameRes::getRes(RES_type::SPIN_TICKET) <= 0) return;
  DataManager::AddTicket(-1, 0, kReason, true);
  FIRhelper::logEvent("spin_ticket_click");
  handleSpin();
  RefreshHomeBadges();
}

void PopupSpin::GoldSpinClick() {
  SoundManager::PlayClickButton();
  if (!Shortage::CanPay(RES_type::GOLD, priceSpinGold)) return;
  DataManager::AddCoin(-priceSpinGold, 0, kReason, true);
  FIRhelper::logEvent("spin_gold_click");
  handleSpin();
}

void PopupSpin::AdsSpinClick() {
  SoundManager::PlayClickButton();
  if (DataManager::CountAdsSpinInDay() <= 0) return;
  WatchAdFor(*this, "spin_ads", [this] {
    // Another spin may have started before the ad's callback runs; then no turn is used. The turn
    // is taken here and not at the click, so it is spent only along with a spin.
    if (pickerWheel->IsSpinning()) return;
    DataManager::SetCountAdsSpinInDay(DataManager::CountAdsSpinInDay() - 1);
    handleSpin();
  });
  FIRhelper::logEvent("spin_ads_click");
}

// The price has been taken in this frame; storing the prize in it too means that no moment loses both or keeps both.
void PopupSpin::handleSpin() {
  pickerWheel->Spin();
  // The prize is already drawn while the wheel still turns, so Spin must come first. Without a
  // drawn piece nothing is stored.
  if (const engine::WheelPiece* piece = pickerWheel->Drawn()) DataManager::OweSpinPrizes(std::array{PrizeOf(*piece)});
  UpdateUsableButtons();
}

void PopupSpin::OnSpinStart() {
  QuestManager::AddWeeklyQuestProgress(WeeklyQuestType::SPIN, 1);
  soundSpin =
      SoundManager::PlayRandomSound("spinning", {}, 1, false, kOrdinarySoundPriority, SoundManager::MIXER_GROUP::UI);
}

void PopupSpin::OnSpinEnd(const engine::WheelPiece& piece) {
  // The exchange empties the member, so the sound is stopped once and not held on to.
  if (const auto sound = std::exchange(soundSpin, {})) sound->Stop();
  gift = PrizeOf(piece);
  // If no popup comes back, nothing is granted here and the prize stays owed from handleSpin.
  if (const auto result = GamePlugins::PopupManager::ShowPopup<PopupSpin1>()) result->SetupPopup(true, {gift});
  ChangeState();
}

void PopupSpin::Count() {
  DataManager::ReceiveGift(kReason, true, std::array{gift});
  if (isShowed()) ChangeState();  // the prize may have been a ticket
}

void PopupSpin1::SetupPopup(bool isShowBonus, std::vector<ResInfo> giftData) {
  // Settle must run before timesPaid is reset, or an earlier doubled prize of 50 would pay 50
  // instead of 100. It also clears the stored debt, which is why OweListed comes last.
  Settle();
  timesPaid = 1;
  List(isShowBonus, std::move(giftData));
  OweListed();
}

void PopupSpin1::GrantBonus() {
  // Nothing is paid yet. The debt is stored again at twice the amount, and Grant pays that on
  // closing.
  timesPaid = 2;
  OweListed();
}

void PopupSpin1::OweListed() const {
  std::vector<ResInfo> prizes = arrGiftData;
  // Works on a copy, so the listed amounts stay single and repeated calls do not compound: 30 is
  // stored as 30, then as 60.
  for (ResInfo& prize : prizes) prize.value *= timesPaid;
  DataManager::OweSpinPrizes(prizes);
}

// The prize is the player's even when the wheel's popup has gone first. It is no longer owed from this frame on.
void PopupSpin1::Grant() {
  for (ResInfo prize : arrGiftData) {
    prize.value *= timesPaid;
    // Going through the wheel's popup lets Count refresh its buttons, as a ticket won may change
    // them.
    if (PopupSpin::instance) {
      PopupSpin::instance->gift = prize;
      PopupSpin::instance->Count();
    } else {
      DataManager::ReceiveGift(kReason, true, std::array{prize});
    }
  }
  DataManager::ForgetOwedSpinPrize();
}

}  // namespace quillmar
