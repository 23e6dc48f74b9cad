// FIRhelper's reports of what ads have earned.

#include <algorithm>
#include <limits>

#include "platform/outside/analytics.h"
#include "platform/outside/attribution.h"
#include "platform/storage/prefs.h"
#include "platform/text/strings.h"
#include "services/analytics/fir_helper.h"
#include "services/app_config.h"

namespace vormeg::sdk {
namespace {

// The declaration runs as a side effect of initializing this constant, whose value is not read
// here.
const bool kFormsDeclared = engine::prefs::DeclareEach({"mem_va_of_ad_postfir"}, engine::prefs::WholeNumber());

namespace prefs = engine::prefs;
using engine::Analytics;
using engine::InstallAttribution;
using engine::Json;

// The running sums: the plugin network's in scaled micro-units, the others in the currency's unit.
constexpr const char *kPluginSum = "mem_paid_admob_ltv", *kMediationSum = "mem_paid_max_ltv",
                     *kThirdSum = "mem_paid_iron_ltv";
// The sums are declared as fractions because they are read and written with GetFloat and SetFloat,
// the plugin network's included.
const bool kSumsDeclared =
    engine::prefs::DeclareEach({kPluginSum, kMediationSum, kThirdSum}, engine::prefs::Fraction());
constexpr const char* kDollars = "USD";

/// A network that reports in the currency's unit.
struct Network {
  const char* platform;
  InstallAttribution::NetworkKind kind;
  // The preference key of this network's running sum, not an amount.
  const char* sum;
};

// LogMediated sends `adunitId` to the attribution service and `adUnitIdentifier` to analytics, so
// the two must not be swapped. Callers fill this by position, which makes the order of the members
// matter.
struct Impression {
  std::string adunitId, adUnitIdentifier, adSource, adformat;
  double revenue;
  std::string countrycode, netplacement;
};

// Read afresh for each report, so a changed preference applies from the next impression.
int CountedPercent() { return prefs::GetInt("mem_va_of_ad_postfir", AppConfig::PerValuePostFir); }
// With the default divisor of 1,000,000,000, a sum of 2,000,000 becomes 0.002.
double FromMicros(double micros) { return micros / static_cast<double>(FIRhelper::AdmobRevenewDivide); }
bool ReachesThreshold(double total) { return total >= FIRhelper::ValueDailyAdRevenew; }

const char* TypeName(int typeAds) {
  constexpr std::array kNames{"banner", "interstitial", "reward_video", "app_open_ads"};
  // A type outside 0 to 3 gives an empty name instead of reading past the array.
  return typeAds >= 0 && typeAds < std::ssize(kNames) ? kNames[typeAds] : "";
}

/// The total with `earned`. Unless that reaches the threshold, which empties all the sums, `sum` becomes `newSum`.
double Accumulate(double earned, const char* sum, double newSum) {
  // `earned` is in the currency's unit, while `newSum` is in the unit of the stored sum, so the
  // plugin network passes two different figures. With the default threshold of 0.003 and stored
  // sums worth 0.002, earning 0.0005 gives about 0.0025 and is stored. Earning 0.0015 gives about
  // 0.0035, which empties the sums and is returned for the caller to report.
  const double total =
      earned + prefs::GetFloat(kMediationSum) + prefs::GetFloat(kThirdSum) + FromMicros(prefs::GetFloat(kPluginSum));
  if (!ReachesThreshold(total)) {
    prefs::SetFloat(sum, static_cast<float>(newSum));
  } else {
    // All three are emptied together because the total just reached covers all three; one left
    // standing would be counted again in the next total.
    for (const char* each : {kPluginSum, kMediationSum, kThirdSum}) prefs::SetFloat(each, 0);
  }
  return total;
}

// Without an attribution service the report is dropped, not queued.
void Post(const InstallAttribution::AdRevenue& revenue) {
  if (auto* service = InstallAttribution::Find()) service->LogAdRevenue(revenue);
}

void logEventTroasAdrevenue(double total) {
  Analytics::Get().LogEvent("Daily_Ads_Revenue",
                            Json::Object({{Analytics::kValue, total}, {Analytics::kCurrency, kDollars}}));
}

// `total` must be the result of Accumulate. Testing it against the same threshold sends the daily
// event for exactly the total that emptied the sums. That event does no check of its own for the
// service and relies on the one made here.
void logEventAdsPaid(const Json& parameters, double total) {
  if (!Analytics::Find()) return;
  Analytics::Get().LogEvent("ad_impression", parameters);
  if (ReachesThreshold(total)) logEventTroasAdrevenue(total);
}

void LogMediated(const Network& network, const Impression& ad) {
  // The multiplication is done in floating point, so nothing is cut off: 0.02 at 50 percent counts
  // as 0.01. The same reduced value goes to attribution, analytics and the running sum.
  const double value = ad.revenue * CountedPercent() / 100;
  // Attribution gets the ad source in lower case; analytics below gets it as the network spelled
  // it.
  Post({engine::ToLower(ad.adSource),
        network.kind,
        value,
        kDollars,
        {{"ad_unit", ad.adunitId},
         {"ad_type", ad.adformat},
         {"country", ad.countrycode},
         {"placement", ad.netplacement}}});
  const Json parameters = Json::Object({{Analytics::kAdPlatform, network.platform},
                                        {Analytics::kAdSource, ad.adSource},
                                        {Analytics::kAdUnitName, ad.adUnitIdentifier},
                                        {Analytics::kAdFormat, ad.adformat},
                                        {Analytics::kValue, value},
                                        {Analytics::kCurrency, kDollars}});
  // Accumulate runs as an argument, before logEventAdsPaid looks for the analytics service, so the
  // sums move on even when there is none.
  logEventAdsPaid(parameters, Accumulate(value, network.sum, value + prefs::GetFloat(network.sum)));
}

}  // namespace

void FIRhelper::logEventAdsPaidAdmob(int typeAds, const std::string& adunitId, int precisionType,
                                     const std::string& currencyCode, std::int64_t valueMicros) {
  constexpr double kLargestSum = std::numeric_limits<std::int32_t>::max();
  // Dividing before multiplying keeps the intermediate products small enough not to overflow for
  // large amounts, and the second term recovers the share of the remainder. For 12345 at 70
  // percent, 123 * 70 is 8610 and 45 * 70 / 100 is 31, giving 8641.
  const std::int64_t value = valueMicros / 100 * CountedPercent() + valueMicros % 100 * CountedPercent() / 100;
  const auto micros = static_cast<double>(value);
  // The flag governs the attribution report alone; the analytics event and the running sum follow
  // in either case.
  if (isLogAdmobRevenueAppsFlyer == 1)
    Post({"googleadmob",
          InstallAttribution::NetworkKind::kPlugin,
          FromMicros(micros),
          currencyCode,
          {{"ad_unit", adunitId}, {"ad_type", TypeName(typeAds)}}});
  const Json parameters = Json::Object({{"valuemicros", value},
                                        {"currency", currencyCode},
                                        {"precision", precisionType},
                                        {"adunitid", adunitId},
                                        {"network", "admob"}});
  // The limits apply to what is stored, not to the total of this impression, which Accumulate
  // works out from the unclamped earnings and the sums already stored.
  const double newSum = std::clamp(micros + prefs::GetFloat(kPluginSum), -kLargestSum, kLargestSum);
  logEventAdsPaid(parameters, Accumulate(FromMicros(micros), kPluginSum, newSum));
}

void FIRhelper::logEventAdsPaidMax(const std::string& adunitId, const std::string& adUnitIdentifier,
                                   const std::string& adSource, const std::string& adformat, double revenue,
                                   const std::string& countrycode, const std::string& netplacement) {
  LogMediated({"AppLovin", InstallAttribution::NetworkKind::kMediation, kMediationSum},
              {adunitId, adUnitIdentifier, adSource, adformat, revenue, countrycode, netplacement});
}

void FIRhelper::logEventAdsPaidIron(const std::string& adunitId, const std::string& adUnitIdentifier,
                                    const std::string& adSource, const std::string& adformat, double revenue,
                                    const std::string& countrycode, const std::string& netplacement) {
  LogMediated({"iron", InstallAttribution::NetworkKind::kThird, kThirdSum},
              {adunitId, adUnitIdentifier, adSource, adformat, revenue, countrycode, netplacement});
}

}  // namespace vormeg::sdk
