// InappHelper's books of the packages that pay once a day.

#include <algorithm>

#include "foundation/web/api_manager.h"
#include "platform/storage/kept_twice.h"
#include "platform/storage/prefs.h"
#include "services/device/game_helper.h"
#include "services/purchases/handle_sub.h"
#include "services/purchases/inapp_helper.h"
#include "services/root/sdk_manager.h"
#include "services/values.h"

namespace vormeg::sdk {
namespace {

using engine::TimeSpan;

// Counts calls of checkTime4FakeSub since OnInitialized last set the counter to 0. Failed answers
// on counts 1 to 3 each schedule another try, and a failure on count 4 schedules none.
constexpr int kMostTimeRequests = 4;
constexpr float kRetrySeconds = 60;

// A dayPurchased of 0 marks a pack that is not running, so PayIfDue ends one by clearing that
// field.
bool IsRunning(const PkgObject& pkg) { return pkg.IsDailyPack() && pkg.dayPurchased > 0; }

void Save(const PkgObject& pkg) {
  engine::prefs::SetInt(pkg.DailyKey("_daypur"), pkg.dayPurchased);
  engine::prefs::SetInt(pkg.DailyKey("_dayrcv"), pkg.countRcvDaily);
  // The last day paid only moves on, and is kept twice: a copy back from an older backup must not pay that day again.
  pkg.LastPayday().Set(pkg.dayRcvFakeSub);
}

// StartDailyPack pays the purchase day as day 1, and this pays the rest. For 7 days bought on day
// 100, days 101 to 106 announce 2 to 7, and on day 107 daysPassed is 7, which ends the pack.
void PayIfDue(PkgObject& pkg, int today) {
  const int daysPassed = today - pkg.dayPurchased;
  const std::string line = fmt::format("vormsdk: IAP checkFakeSub pack:{} daybuy={}", pkg.id, pkg.dayPurchased);
  if (daysPassed >= pkg.periodSub) {
    engine::LogInfo("{} out of date", line);
    pkg.dayPurchased = 0;
    return Save(pkg);
  }
  // With >= rather than ==, a day number that went backwards pays nothing until it passes the last
  // day paid.
  if (pkg.dayRcvFakeSub >= today) return engine::LogInfo("{} dayrcv={} has rcv", line, pkg.dayRcvFakeSub);
  pkg.dayRcvFakeSub = today;
  ++pkg.countRcvDaily;
  // Saved before the reward is announced, so a stop in between cannot lead to the same day being
  // paid again.
  Save(pkg);
  engine::LogInfo("{} rcv day={}", line, today);
  // The number is the day's place in the period, not countRcvDaily: after a missed day the two
  // differ, and the missed day is not made up.
  InappHelper::handleFakeSub(pkg.id, daysPassed + 1);
}

}  // namespace

// Also true for an id without a listed record, such as a subscription never bought.
bool InappHelper::isExpireSub(const std::string& id) const { return _handleSub->isExpired(id); }

int InappHelper::getDayReward(const std::string& id) const {
  return listCurr.WithId(id) ? listCurr.WithId(id)->periodSub : 0;
}

// A day number rather than a timestamp, and 0 once PayIfDue has ended the pack.
int InappHelper::GetPurchaseDate(const std::string& id) const {
  return listCurr.WithId(id) ? listCurr.WithId(id)->dayPurchased : 0;
}

void InappHelper::StartDailyPack(PkgObject& pkg) const {
  pkg.countRcvDaily = 1;
  // Setting the last day paid to the purchase day keeps PayIfDue from paying that day a second
  // time.
  pkg.dayPurchased = pkg.dayRcvFakeSub = DayNumber(mPurchaseDate);
  Save(pkg);
  engine::LogInfo("vormsdk: IAP getRewardInapp day buy={} daycount={}", pkg.dayPurchased, pkg.periodSub);
  handleFakeSub(pkg.id, 1);
}

void InappHelper::checkTime4FakeSub() {
  ++countTryCheckFakeSub;
  if (std::ranges::none_of(listCurr.listWithId, [](const auto& entry) { return IsRunning(*entry.second); })) return;
  if (SDKManager::Instance()->timeOnline > 0) return checkFakeSub();
  Myapi::ApiManager::Instance()->getTimeOnline(
      engine::Owned(this, [this](bool ok, std::int64_t time) { OnServerTime(ok, time); }));
}

void InappHelper::OnServerTime(bool ok, std::int64_t milliseconds) {
  if (ok) {
    const auto root = SDKManager::Instance();
    root->timeOnline = static_cast<int>(milliseconds / TimeSpan::kMinute);
    root->timeWhenGetOnline = static_cast<int>(GameHelper::CurrentTimeMilisReal() / TimeSpan::kMinute);
    checkFakeSub();
  } else if (countTryCheckFakeSub < kMostTimeRequests) {
    CallLater(
        "checkTime4FakeSub", kRetrySeconds, [this] { checkTime4FakeSub(); }, engine::Clock::kReal);
  }
}

void InappHelper::checkFakeSub() {
  const auto now = engine::DateTime::FromUnixMilliseconds(SDKManager::Instance()->timeOnline * TimeSpan::kMinute);
  engine::LogInfo("vormsdk: IAP checkFakeSub curr day={}:{}", DayNumber(now), now.ToString());
  for (const auto& [id, pkg] : listCurr.listWithId) {
    if (IsRunning(*pkg)) PayIfDue(*pkg, DayNumber(now));
  }
}

}  // namespace vormeg::sdk
