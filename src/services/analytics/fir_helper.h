#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/scene/singleton.h"
#include "platform/text/format.h"

namespace vormeg::sdk {

struct PromoGameOb;

/// The named values of an analytics event, in the order they are sent.
using EventParameters = std::vector<std::pair<std::string, engine::FormatArg>>;

/// An event that waits for the analytics service.
struct QueueLogFir {
  std::string nameevent;
  EventParameters memdic;
};

/// The game's side of the analytics service: the one sink for every layer's events, the remote configuration, and the
/// choice of promoted games. It empties the waiting events when it wakes, so it wakes before anything that logs.
class FIRhelper : public FirstInstance<FIRhelper> {
 public:
  using PromoGameRef = std::shared_ptr<PromoGameOb>;

  static void logEvent(std::string_view name);
  static void logEvent(std::string_view name, EventParameters parameters);
  static void setUserProperty(std::string_view name, std::string_view value);

  // Ad revenue (ad_revenue.cpp). `typeAds` is 0 for a banner, 1 an interstitial, 2 a rewarded and 3 an app-open ad.
  static void logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                   const std::string& currencyCode, std::int64_t valueMicros);
  static void logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                 const std::string& adSource, const std::string& adformat, double revenue,
                                 const std::string& countrycode, const std::string& netplacement);
  static void logEventAdsPaidIron(const std::string& adunitId, const std::string& adUnitIdentifier,
                                  const std::string& adSource, const std::string& adformat, double revenue,
                                  const std::string& countrycode, const std::string& netplacement);

  // The remote configuration (remote_config/).
  /// Copies every key it knows into preferences and ads records. A bad value is logged and ends the parse.
  void parserConfig();
  /// Asks for the update prompt if the stored notice calls for it.
  static void checkUpdate();
  /// Checks in 30 s whether the game is offered in the device's country.
  void checkcounty();
  static std::string FirConfigGet(std::string_view key, std::string_view fallback);
  static std::int64_t FirConfigGet(std::string_view key, std::int64_t fallback);
  static double FirConfigGet(std::string_view key, double fallback);
  /// Downloads a newer purchase catalog, if one is named.
  static void getListSkuApp();

  // Promoted games (promotion/promotion_choice.cpp). Each gives none when there is nothing to promote.
  PromoGameRef getGamePromo();
  PromoGameRef nextGamePromo();
  static PromoGameRef getGameHasIcon();
  static std::vector<PromoGameRef> getListGamePromo(int num);
  void onClickPromoGame(const PromoGameOb& game);
  static void checkOvertimePromoClick();

  void callUpdateGcm();

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  /// Raised once, after a complete parse.
  static inline engine::Event<> CBGetconfig;
  /// Events raised before the service is ready, oldest first.
  static inline std::vector<QueueLogFir> listWaitLog;
  static inline int isFetchConfig = 0, dependencyStatus = 0;

  static constexpr std::int64_t kDefaultRevenueDivide = 1'000'000'000;
  static constexpr float kDefaultDailyAdRevenue = 0.003f;
  static inline float ValueDailyAdRevenew = kDefaultDailyAdRevenue;
  static inline std::int64_t AdmobRevenewDivide = kDefaultRevenueDivide;
  static inline int isLogAdmobRevenueAppsFlyer = 1;

  int statusInitFir = 0;
  std::string gcm_id, playerName;
  int idxOther = 0;
  PromoGameRef gamePromoCurr;

 private:
  void OnDependencies(int status);
  void InitializeService();
  void AttachPushHandlers();
  void FetchConfig();
  void checkCoty();
  void parserPromo();
  static void downLoadIconPromoGame(const std::vector<PromoGameRef>& games, const std::string& startPkg);
};

}  // namespace vormeg::sdk
