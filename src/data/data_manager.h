#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/res_info.h"
#include "data/economy/shop_data.h"
#include "data/units/skin_data.h"
#include "data/units/unit_data.h"
#include "data/units/unit_icon_data.h"
#include "foundation/scene/singleton.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// Changes the player's currencies, keeps the day-to-day counters, and holds the unit tables.
class DataManager : public sdk::Singleton<DataManager> {
 public:
  /// The old amount, the new one, a delay for the counters, and whether they animate. Raised before the change.
  static inline engine::Event<int, int, float, bool> OnAddCoin;
  static inline engine::Event<int, int, float, bool> OnAddGem;
  /// The new count. Raised before the change.
  static inline engine::Event<int> OnAddTicket;

  UnitIconData unitIconData;
  UnitData unitData;
  SkinData skinData;

  const UnitData& GetUnitData() const { return unitData; }

  // A negative value spends. The amount changes at once; `where` is the reason given to analytics.
  static void AddCoin(int value, float delayTime, const std::string& where, bool showanim);
  static void AddGem(int value, float delayTime, const std::string& where, bool showanim);
  static void AddTicket(int value, float delayTime, const std::string& where, bool showanim);
  /// Only counts the purchase: the shop puts the item into the inventory itself.
  static void AddItem(int value, ShopData::Item typeItem, float delayTime, const std::string& where, bool showanim);
  /// Grants gold, gems and spin tickets, and skips other rewards.
  static void ReceiveGift(const std::string& where, bool haveAnim, std::span<const ResInfo> giftData);
  /// Grants nothing itself: the popup does when it closes, and until then stores the gift as owed.
  static void ReceiveGiftWithPopup(bool isShowBonus, std::string where, engine::Action hidePopupCb, bool overlay,
                                   std::vector<ResInfo> giftData);

  // Days and weeks are those of UTC.
  static bool IsNewDay();
  static void SetNewDay();
  /// Whether the Monday on or after the last counted day is over. Ask before SetNewDay.
  static bool CheckNextWeek();
  /// The weekday of the last counted day.
  static engine::DayOfWeek GetWeekDays();
  /// `start` itself when it falls on that day.
  static engine::DateTime GetNextWeekday(engine::DateTime start, engine::DayOfWeek day);
  static engine::DateTime MillisecondToDateTime(std::int64_t milliseconds);
  static engine::TimeSpan MillisecondToTimeSpan(std::int64_t milliseconds);

  /// A spin's prizes are stored as owed from the frame that draws them, the frame that takes the price, until they are
  /// granted; a start pays what an earlier run left owed. Owing prizes again replaces all that the spin owed.
  static void OweSpinPrizes(std::span<const ResInfo> prizes);
  static std::vector<ResInfo> OwedSpinPrizes();
  static void ForgetOwedSpinPrize();
  /// Takes the prize that a save from before the ledger of owed rewards left under its own entry.
  static std::optional<ResInfo> SpinPrizeOfAnOlderSave();

  static void SetLastSpin();
  static bool IsFreeSpin();
  /// Negative once the free spin is due.
  static engine::TimeSpan GetWaitTimeSpin();

  // Stored values. Times are milliseconds since 1970.
  static constexpr int kAdsSpinsPerDay = 5;
  static int CountAdsSpinInDay();
  static void SetCountAdsSpinInDay(int value);
  static int CountFreeGold();
  static void SetCountFreeGold(int value);
  static int totalDayLogin();
  static void SetTotalDayLogin(int value);
  static std::int64_t lastDayLogin();
  static void SetLastDayLogin(std::int64_t value);
  static bool firstLogin();
  static void SetFirstLogin(bool value);
  static bool isDailyGiftClaim();
  static void SetDailyGiftClaim(bool value);
  static int spinSpecialGiftIndex();
  static void SetSpinSpecialGiftIndex(int value);
  static std::int64_t lastSpinTime();
  static void SetLastSpinTime(std::int64_t value);
  static int TutorialSpin();
  static void SetTutorialSpin(int value);
  /// The last replay number drawn after the campaign's end.
  static int levelCampaignRand();
  static void SetLevelCampaignRand(int value);

  /// Each field is the resource path of a table.
  void Describe(engine::Fields& fields) override;
  void OnWake() override;

 private:
  /// The entry of the spin's prize in the ledger of owed rewards; 0 when none.
  static inline int spinDebt = 0;
};

}  // namespace quillmar
