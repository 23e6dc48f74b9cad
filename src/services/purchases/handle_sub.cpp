#include "services/purchases/handle_sub.h"

#include <algorithm>

#include "foundation/util/sdk_util.h"
#include "platform/storage/prefs.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "services/device/game_helper.h"
#include "services/purchases/inapp_helper.h"

namespace vormeg::sdk {
namespace {

namespace prefs = engine::prefs;
using engine::TimeSpan;

const bool kRegistered = engine::Register<HandleSub>();

constexpr std::int64_t kSecondsPerDay = TimeSpan::kDay / TimeSpan::kSecond;
/// The count of a subscription that the store reports as expired.
constexpr int kExpiredCount = 300;

std::int64_t Now() { return GameHelper::CurrentTimeMilisReal() / TimeSpan::kSecond; }
std::int64_t Seconds(engine::DateTime date) { return date.UnixMilliseconds() / TimeSpan::kSecond; }

constexpr std::string_view kDatesSuffix = "_date", kCountSuffix = "_countRcv", kStatusSuffix = "_status";

/// Three decimal numbers between commas: the purchase, the expiry and the last day paid.
bool AreDates(std::string_view text) {
  const auto pieces = engine::Split(text, ",");
  return pieces.size() == 3 &&
         std::ranges::all_of(pieces, [](const std::string& piece) { return engine::ParseLong(piece).has_value(); });
}

/// The entries of a subscription are named after its package; a status is one only beside the dates of the same.
const bool kFormsDeclared = prefs::DeclareMatching([](std::string_view key) { return key.ends_with(kDatesSuffix); },
                                                   prefs::Text(AreDates), "sub_sample_date") &&
                            prefs::DeclareMatching([](std::string_view key) { return key.ends_with(kCountSuffix); },
                                                   prefs::WholeNumber(), "sub_sample_countRcv") &&
                            prefs::DeclareMatching(
                                [](std::string_view key) {
                                  return key.ends_with(kStatusSuffix) &&
                                         prefs::HasKey(std::string(key.substr(0, key.size() - kStatusSuffix.size())) +
                                                       std::string(kDatesSuffix));
                                },
                                prefs::WholeNumber(), "sub_sample_status");

/// A subscription first heard of from the store counts its past days as handled.
void Adopt(SubResultOb& sub) {
  sub.countRcv = std::max(SdkUtil::SubDay(Now(), sub.purchaseDate), 0);
  sub.statusSub = sub.countRcv > 0 ? SubResultOb::kActive : SubResultOb::kBought;
  sub.dayDailyRcv = 0;
  // The days paid before the record lost its dates are not paid again, today's among them when the count says so.
  const int period = sub.objInapp->periodSub;
  if (sub.paidBeforeLoss && *sub.paidBeforeLoss > sub.countRcv && *sub.paidBeforeLoss <= period) {
    sub.countRcv = *sub.paidBeforeLoss;
    sub.statusSub = sub.countRcv == period ? SubResultOb::kInactive : SubResultOb::kActive;
    sub.dayDailyRcv = Now();
  }
}

void RenewIfExtended(SubResultOb& sub) {
  const bool renewed = sub.objInapp->periodSub < SdkUtil::SubDay(sub.purchaseExpire, sub.dayDailyRcv);
  engine::LogInfo("vormsdk: inapp HandleSub {}{}", sub.skuId, renewed ? " renew" : " normal daily");
  if (!renewed) return;
  sub.statusSub = SubResultOb::kActive;
  sub.countRcv = 0;
}

}  // namespace

SubResultOb::SubResultOb(const PkgObject& pkg)
    : skuId(pkg.id), objInapp(&pkg), purchaseDate(Now()), purchaseExpire(purchaseDate), dayDailyRcv(purchaseDate) {}

void SubResultOb::loadData() {
  const std::string datesKey = skuId + std::string(kDatesSuffix), countKey = skuId + std::string(kCountSuffix);
  const auto stored = prefs::All().find(datesKey);
  const bool damaged = stored != prefs::All().end() && !prefs::Reads(datesKey, stored->second);
  const auto pieces = engine::Split(prefs::GetString(datesKey), ",");
  std::vector<std::int64_t> times;
  for (const std::string& piece : pieces) {
    if (const auto time = engine::ParseLong(piece)) times.push_back(*time);
  }
  if (pieces.size() != 3 || times.size() != 3) {
    // The count is written with the dates, so a count without them tells how many days were paid before they were lost.
    const std::optional<int> paid = prefs::HasKey(countKey) ? std::optional(prefs::GetInt(countKey)) : std::nullopt;
    *this = SubResultOb(*objInapp);
    paidBeforeLoss = paid;
    return;
  }
  statusSub = prefs::GetInt(skuId + std::string(kStatusSuffix));
  countRcv = prefs::GetInt(countKey);
  purchaseDate = times[0];
  purchaseExpire = times[1];
  dayDailyRcv = times[2];
  // Dates that came back from the backup of the last start may be older than the count of payments. Then a payment was
  // made since, which may have been today's, so today counts as paid: none is paid twice.
  const std::optional<prefs::Value> countBefore = damaged ? prefs::FromBackup(countKey) : std::nullopt;
  const int* paidBefore = countBefore ? std::get_if<int>(&*countBefore) : nullptr;
  if (damaged && (!paidBefore || *paidBefore < countRcv)) dayDailyRcv = std::max(dayDailyRcv, Now());
  checkExpire();
}

void SubResultOb::saveData() const {
  const std::string dates = fmt::format("{},{},{}", purchaseDate, purchaseExpire, dayDailyRcv);
  prefs::SetString(skuId + std::string(kDatesSuffix), dates);
  prefs::SetInt(skuId + std::string(kCountSuffix), countRcv);
  prefs::SetInt(skuId + std::string(kStatusSuffix), statusSub);
  engine::LogInfo("vormsdk: inapp HandleSub saveData {} s={}, c={}, d={}", skuId, statusSub, countRcv, dates);
}

void SubResultOb::checkExpire() {
  if (Now() < purchaseExpire) return;
  statusSub = kInactive;
  saveData();
}

void HandleSub::checkStartSub(const InappCountryOb& packages) {
  listSubs.clear();
  for (const auto& [id, pkg] : packages.listWithId) {
    if (pkg->typeInapp != PkgObject::kSubscription) continue;
    SubResultOb sub(*pkg);
    sub.loadData();
    if (sub.statusSub <= SubResultOb::kInactive) continue;
    engine::LogInfo("vormsdk: inapp HandleSub CheckHasSubscription add sub={}", id);
    listSubs.emplace(id, sub);
  }
}

void HandleSub::checkHandSub() {
  handleFirstSub();
  handleDailySub();
}

void HandleSub::handleFirstSub() {
  for (auto& [id, sub] : listSubs) {
    if (sub.statusSub != SubResultOb::kBought) continue;
    sub.statusSub = SubResultOb::kActive;
    if (sub.countRcv == 0) {
      sub.countRcv = 1;
      sub.dayDailyRcv = Now();
      InappHelper::handleSub(id, 1);
    }
    sub.saveData();
  }
}

void HandleSub::handleDailySub() {
  for (auto& [id, sub] : listSubs) {
    const int period = sub.objInapp->periodSub;
    if (sub.statusSub <= SubResultOb::kInactive || sub.countRcv < 0 || sub.countRcv >= period) continue;
    if (SdkUtil::SubDay(Now(), sub.dayDailyRcv) < 1) continue;
    sub.dayDailyRcv = Now();
    if (++sub.countRcv == period) sub.statusSub = SubResultOb::kInactive;
    sub.saveData();
    InappHelper::handleSub(id, SdkUtil::SubDay(sub.dayDailyRcv, sub.purchaseDate) + 1);
  }
}

void HandleSub::onBuySubSuccess(const PkgObject& pkg, const engine::Product& product) {
  if (!isExpired(pkg.id)) return engine::LogInfo("vormsdk: inapp HandleSub onBuySubSuccess 1:{}", pkg.id);
  engine::LogInfo("vormsdk: inapp HandleSub onBuySubSuccess 2:{}", pkg.id);
  SubResultOb& sub = listSubs.insert_or_assign(pkg.id, SubResultOb(pkg)).first->second;
  sub.statusSub = SubResultOb::kBought;
  sub.dayDailyRcv = 0;
  // The store's own expiry, where it gives one, is how the next start knows this purchase again.
  sub.purchaseExpire = product.subscription ? Seconds(product.subscription->expireDate)
                                            : sub.purchaseDate + pkg.periodSub * kSecondsPerDay;
  sub.saveData();
  checkHandSub();
}

void HandleSub::ReceiveSubscriptionProduct(const engine::SubscriptionInfo& details, const PkgObject& pkg) {
  const auto [entry, wasUnlisted] = listSubs.try_emplace(pkg.id, pkg);
  SubResultOb& sub = entry->second;
  if (wasUnlisted) sub.loadData();
  // A record whose days are used up is not listed, though the store goes on reporting it until it expires.
  const bool isNew = wasUnlisted && sub.purchaseExpire != Seconds(details.expireDate);
  sub.purchaseDate = Seconds(details.purchaseDate);
  sub.purchaseExpire = Seconds(details.expireDate);
  if (details.expired) {
    sub.statusSub = SubResultOb::kInactive;
    sub.countRcv = kExpiredCount;
    sub.saveData();
    listSubs.erase(entry);
    return;
  }
  isNew ? Adopt(sub) : RenewIfExtended(sub);
  sub.saveData();
  checkHandSub();
}

bool HandleSub::isExpired(const std::string& id) const {
  const auto found = listSubs.find(id);
  return found == listSubs.end() || found->second.statusSub == SubResultOb::kInactive ||
         Now() >= found->second.purchaseExpire;
}

}  // namespace vormeg::sdk
