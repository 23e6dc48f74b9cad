#pragma once

#include "foundation/scene/singleton.h"
#include "platform/storage/prefs.h"

namespace vormeg::sdk {

/// Every count kept for the attribution events is a whole number.
inline const bool kAnalyticFormsDeclared = engine::prefs::DeclarePrefix("analy_pr_", engine::prefs::WholeNumber());

/// Stored counters. The two of ads go with every event of the first attribution service.
class AnalyticCommonParam : public FirstInstance<AnalyticCommonParam> {
 public:
  static int countShowAdsFull() { return engine::prefs::GetInt("analy_pr_countShowAdsFull"); }
  static void SetCountShowAdsFull(int value) { engine::prefs::SetInt("analy_pr_countShowAdsFull", value); }
  static int countShowAdsGift() { return engine::prefs::GetInt("analy_pr_countShowAdsGift"); }
  static void SetCountShowAdsGift(int value) { engine::prefs::SetInt("analy_pr_countShowAdsGift", value); }
  static int spendMoneyBuySkin() { return engine::prefs::GetInt("analy_pr_spendMoneyBuySkin"); }
  static void SetSpendMoneyBuySkin(int value) { engine::prefs::SetInt("analy_pr_spendMoneyBuySkin", value); }
  static int selectCurrentGun() { return engine::prefs::GetInt("analy_pr_selectCurrentGun"); }
  static void SetSelectCurrentGun(int value) { engine::prefs::SetInt("analy_pr_selectCurrentGun", value); }
  static int spendMoneyBuyGun() { return engine::prefs::GetInt("analy_pr_spendMoneyBuyGun"); }
  static void SetSpendMoneyBuyGun(int value) { engine::prefs::SetInt("analy_pr_spendMoneyBuyGun", value); }
  static int totalEarnMoney() { return engine::prefs::GetInt("analy_pr_totalEarnMoney"); }
  static void SetTotalEarnMoney(int value) { engine::prefs::SetInt("analy_pr_totalEarnMoney", value); }
  static int totalSpendMoney() { return spendMoneyBuyGun(); }

  // Every access goes to the preferences, which leaves these nothing to do.
  void LoadData() {}
  void saveData() {}
};

}  // namespace vormeg::sdk
