#include "services/purchases/handle_sub.h"

#include <algorithm>
#include <compare>
#include <limits>
#include <tuple>

#include "foundation/util/sdk_util.h"
#include "platform/storage/kept_twice.h"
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
/// The dates are kept twice, under this suffix as well.
constexpr std::string_view kDatesCopySuffix = "_date_copy";
/// No pass that the catalog sells lasts longer.
constexpr std::int64_t kLongestPassDays = 366;
/// The latest second that the calendar holds.
constexpr std::int64_t kLatestSecond = 253402300799;  // 9999-12-31T23:59:59Z

/// The three moments of a subscription's record, as stored. Of two, the one last paid is the later.
struct Dates {
  std::int64_t purchase, expiry, lastPaid;

  friend auto operator<=>(const Dates& one, const Dates& other) {
    return std::tie(one.lastPaid, one.purchase, one.expiry) <=> std::tie(other.lastPaid, other.purchase, other.expiry);
  }
  friend bool operator==(const Dates& one, const Dates& other) = default;
};

std::optional<engine::DateTime> Moment(std::int64_t seconds) {
  if (seconds <= 0 || seconds > kLatestSecond) return std::nullopt;
  return engine::DateTime::FromUnixSeconds(seconds);
}

/// The days a pass of these dates pays: one for each day that it lasts.
int DaysOf(const Dates& dates) {
  const std::int64_t seconds = dates.expiry - dates.purchase;
  return static_cast<int>((seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

/// The dates that the game can have written: three decimal numbers between commas, the purchase, the expiry and the
/// last day paid. The store may have sold the pass before the game first started here, but not after now; the pass
/// lasts a while after its purchase; and it was last paid since the game first started, on a day that is neither
/// before the purchase's nor after today.
std::optional<Dates> DatesIn(std::string_view text) {
  const auto pieces = engine::Split(text, ",");
  if (pieces.size() != 3) return std::nullopt;
  std::int64_t times[3];
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const auto time = engine::ParseLong(pieces[index]);
    if (!time || !Moment(*time)) return std::nullopt;
    times[index] = *time;
  }
  const Dates dates{times[0], times[1], times[2]};
  const bool holdTogether =
      dates.purchase <= Now() + prefs::kClockSlack.milliseconds / TimeSpan::kSecond && dates.expiry > dates.purchase &&
      DaysOf(dates) <= kLongestPassDays && prefs::InPlayTime(*Moment(dates.lastPaid)) &&
      SdkUtil::SubDay(dates.lastPaid, dates.purchase) >= 0 && SdkUtil::SubDay(dates.lastPaid, Now()) <= 0;
  return holdTogether ? std::optional(dates) : std::nullopt;
}

std::string_view IdOf(std::string_view key, std::string_view suffix) {
  return key.substr(0, key.size() - suffix.size());
}

/// The entry of the same record under `suffix`, as stored, when it is whole number.
std::optional<int> StoredNumber(std::string_view id, std::string_view suffix) {
  const auto entry = prefs::All().find(std::string(id) + std::string(suffix));
  if (entry == prefs::All().end() || !std::holds_alternative<int>(entry->second)) return std::nullopt;
  return std::get<int>(entry->second);
}

/// The dates of the same record as stored, when they hold together.
std::optional<Dates> StoredDates(std::string_view id) {
  const auto entry = prefs::All().find(std::string(id) + std::string(kDatesSuffix));
  if (entry == prefs::All().end() || !std::holds_alternative<std::string>(entry->second)) return std::nullopt;
  return DatesIn(std::get<std::string>(entry->second));
}

/// The days of the record's pass, when its dates hold together.
int MostDays(std::string_view id) {
  const std::optional<Dates> dates = StoredDates(id);
  return dates ? DaysOf(*dates) : static_cast<int>(kLongestPassDays);
}

/// Whether the pass has a day left to pay after today.
bool HasDaysLeft(std::string_view id) {
  const std::optional<Dates> dates = StoredDates(id);
  return !dates || SdkUtil::SubDay(Now(), dates->purchase) < DaysOf(*dates);
}

/// The count of days paid: below the days the pass lasts while it runs; all of them once it has stopped, or has no day
/// left; or the mark of one that the store reports as expired.
bool IsCount(std::string_view id, int count) {
  const bool stopped = StoredNumber(id, kStatusSuffix).value_or(SubResultOb::kInactive) == SubResultOb::kInactive;
  const int most = MostDays(id);
  return (count >= 0 && count < most) || (count == most && (stopped || !HasDaysLeft(id))) ||
         (stopped && count == kExpiredCount);
}

/// A status of its values. A pass stops only when its days are paid, the store says it is over, or it expired; it
/// runs while days are left to pay.
bool IsStatus(std::string_view id, int status) {
  const std::optional<Dates> dates = StoredDates(id);
  const std::optional<int> count = StoredNumber(id, kCountSuffix);
  if (!dates || !count) return status >= SubResultOb::kInactive && status <= SubResultOb::kActive;
  const bool paid = *count >= DaysOf(*dates) || *count == kExpiredCount;
  if (status == SubResultOb::kBought || status == SubResultOb::kActive) {
    return !paid || (*count == DaysOf(*dates) && !HasDaysLeft(id));
  }
  return status == SubResultOb::kInactive && (paid || Now() >= dates->expiry);
}

/// The form of an entry of the record named in `key`, a whole number that `holds` in that record.
std::function<prefs::Form(const std::string& key)> WholeNumberOf(std::string_view suffix,
                                                                 bool (*holds)(std::string_view id, int number)) {
  return [suffix, holds](const std::string& key) {
    return prefs::Form{prefs::Form::Kind::kWholeNumber,
                       [id = std::string(IdOf(key, suffix)), holds](const prefs::Value& value) {
                         return holds(id, std::get<int>(value));
                       }};
  };
}

/// The entries of a subscription are named after its package; a status is one only beside the dates of the same.
const bool kFormsDeclared =
    prefs::DeclareMatching(
        [](std::string_view key) { return key.ends_with(kDatesSuffix) || key.ends_with(kDatesCopySuffix); },
        prefs::Text([](std::string_view text) { return DatesIn(text).has_value(); }), "sub_sample_date") &&
    prefs::DeclareMatching([](std::string_view key) { return key.ends_with(kCountSuffix); },
                           WholeNumberOf(kCountSuffix, IsCount), "sub_sample_countRcv") &&
    prefs::DeclareMatching(
        [](std::string_view key) {
          return key.ends_with(kStatusSuffix) &&
                 prefs::HasKey(std::string(IdOf(key, kStatusSuffix)) + std::string(kDatesSuffix));
        },
        WholeNumberOf(kStatusSuffix, IsStatus), "sub_sample_status");

/// Whether the entry is there and does not read in its form, before a getter mends it.
bool DamagedAt(const std::string& key) {
  const auto stored = prefs::All().find(key);
  return stored != prefs::All().end() && !prefs::Reads(key, stored->second);
}

/// The dates of the record of that package, kept twice, as kept_twice.h says: the copy last paid counts, and none paid
/// after now.
prefs::KeptTwice<Dates> DatesTwice(const std::string& id) {
  constexpr std::int64_t kAny = std::numeric_limits<std::int64_t>::max();
  return {id + std::string(kDatesSuffix), id + std::string(kDatesCopySuffix),
          [] {
            return Dates{kAny, kAny, Now()};
          },
          [](std::string_view key) { return DatesIn(prefs::GetString(key)); },
          [](std::string_view key, const Dates& dates) {
            prefs::SetString(key, fmt::format("{},{},{}", dates.purchase, dates.expiry, dates.lastPaid));
          }};
}

/// A subscription first heard of from the store counts its past days as handled.
void Adopt(SubResultOb& sub) {
  sub.countRcv = std::max(SdkUtil::SubDay(Now(), sub.purchaseDate), 0);
  sub.statusSub = sub.countRcv > 0 ? SubResultOb::kActive : SubResultOb::kBought;
  sub.dayDailyRcv = 0;
  // One whose days are all past pays nothing more; it has no day to wait for.
  if (sub.countRcv >= sub.objInapp->periodSub) {
    sub.countRcv = sub.objInapp->periodSub;
    sub.dayDailyRcv = Now();
  }
}

/// A subscription whose record was lost to damage is the store's again, but what it paid may have been today's: its
/// days up to today count as handled, and the days after pay as bought. The count of days paid, when that survived,
/// says how many were.
void AdoptMended(SubResultOb& sub) {
  const int period = sub.objInapp->periodSub;
  const int throughToday = std::min(std::max(SdkUtil::SubDay(Now(), sub.purchaseDate), 0) + 1, period);
  const bool countKnown = sub.paidBeforeLoss && *sub.paidBeforeLoss >= 0 && *sub.paidBeforeLoss <= period;
  sub.countRcv = countKnown ? *sub.paidBeforeLoss : throughToday;
  sub.statusSub = sub.countRcv >= period ? SubResultOb::kInactive : SubResultOb::kActive;
  sub.dayDailyRcv = Now();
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
  const std::string countKey = skuId + std::string(kCountSuffix), statusKey = skuId + std::string(kStatusSuffix);
  const prefs::KeptTwice<Dates> twice = DatesTwice(skuId);
  const bool wholeCopy = std::ranges::any_of(std::array{twice.key, twice.copyKey}, [](const std::string& key) {
    return prefs::HasKey(key) && !DamagedAt(key);
  });
  const bool datesDamaged = DamagedAt(twice.key) || DamagedAt(twice.copyKey);
  const std::optional<Dates> dates = twice.Find();  // the getter mends a damaged copy
  if (!dates) {
    // The count is written with the dates, so a count without them tells how many days were paid before they were lost.
    const std::optional<int> paid = prefs::HasKey(countKey) ? std::optional(prefs::GetInt(countKey)) : std::nullopt;
    *this = SubResultOb(*objInapp);
    if (paid && !datesDamaged) prefs::Report(prefs::Notice::EntryReset);  // the dates are gone, not damaged
    mended = datesDamaged || paid;
    paidBeforeLoss = paid;
    return;
  }
  purchaseDate = dates->purchase;
  purchaseExpire = dates->expiry;
  dayDailyRcv = dates->lastPaid;
  // Dates that only came back from the backup of the last start may be older than the last payment, which may have
  // been today's: so today counts as paid, and none is paid twice.
  if (datesDamaged && !wholeCopy) dayDailyRcv = std::max(dayDailyRcv, Now());
  const bool countDamaged = DamagedAt(countKey);
  countRcv = prefs::GetInt(countKey);
  // A count that did not read may have come back a day behind, or not at all. Every day up to the last day paid
  // counts as paid: the days after it are paid as bought, and none twice.
  if (countDamaged) countRcv = std::clamp(SdkUtil::SubDay(dayDailyRcv, purchaseDate) + 1, 0, DaysOf(*dates));
  const bool statusDamaged = DamagedAt(statusKey);
  statusSub = prefs::GetInt(statusKey);
  if (statusDamaged) statusSub = countRcv >= DaysOf(*dates) || countRcv == kExpiredCount ? kInactive : kActive;
  mended = datesDamaged || countDamaged || statusDamaged;
  if (mended) saveData();
  checkExpire();
}

void SubResultOb::saveData() const {
  const std::string dates = fmt::format("{},{},{}", purchaseDate, purchaseExpire, dayDailyRcv);
  DatesTwice(skuId).Set({purchaseDate, purchaseExpire, dayDailyRcv});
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
  // A record mended at load whose expiry is not the store's lost its dates, or took older ones: it is no new purchase.
  if (isNew) {
    sub.mended ? AdoptMended(sub) : Adopt(sub);
  } else {
    RenewIfExtended(sub);
  }
  sub.saveData();
  checkHandSub();
}

bool HandleSub::isExpired(const std::string& id) const {
  const auto found = listSubs.find(id);
  return found == listSubs.end() || found->second.statusSub == SubResultOb::kInactive ||
         Now() >= found->second.purchaseExpire;
}

}  // namespace vormeg::sdk
