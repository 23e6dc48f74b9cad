#pragma once

#include "menus/rewards/reward_list_popup.h"

namespace engine {
class AudioSource;
class PrizeWheel;
class Text;
}  // namespace engine

namespace quillmar {

/// The lucky wheel. A spin is free every 20 hours; otherwise it costs a ticket, gold or an ad.
class PopupSpin : public GamePlugins::BasePopup {
 public:
  static inline engine::Ref<PopupSpin> instance;

  /// The prize of the last spin.
  ResInfo gift;

  /// Shows the ways to spin that apply now.
  void ChangeState();
  void SpinFree();
  void TicketSpinClick();
  void GoldSpinClick();
  void AdsSpinClick();
  void handleSpin();
  void OnSpinStart();
  void OnSpinEnd(const engine::WheelPiece& piece);
  void SetTicketTxt(int count);
  /// Grants `gift`.
  void Count();

  void OnShowFinish() override;
  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void UpdateUsableButtons();

  int priceSpinGold = 0;
  engine::Ref<engine::PrizeWheel> pickerWheel;
  engine::Ref<engine::Text> txtTicket, txtPriceGold, txtDelaySpinFree, txtTurnSpinAds;
  engine::Ref<engine::Button> btnClose, btnSpinFree, btnSpinByGold, btnSpinByTicket, btnSpinByAds;
  engine::Ref<engine::AudioSource> soundSpin;
};

/// Shows the wheel's prize, and has it granted on closing. Until then the prize, doubled or not, stays stored as owed.
class PopupSpin1 : public RewardListPopup {
 public:
  void SetupPopup(bool isShowBonus, std::vector<ResInfo> giftData);

 private:
  void Grant() override;
  void GrantBonus() override;
  void OweListed() const;

  int timesPaid = 1;
};

}  // namespace quillmar
