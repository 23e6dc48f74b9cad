/*
 * Hands out rewards and keeps small lasting facts about the player, such as login days, spins, the
 * daily gift and the replay level. Gold, gems and tickets are announced by an event, so that
 * listeners can show the change, and then added to the resource store. Calendar questions compare
 * the day of the last login with today, so their answers change once SetNewDay has stored a new
 * login. The login moment, the login count and the last spin are kept in two copies each and
 * limited by the clock. Spin prizes are recorded as owed under one number until they are
 * forgotten.
 */
#include "data/data_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "data/economy/claim_marks.h"
#include "data/economy/owed_rewards.h"
#include "data/menu_seam.h"
#include "data/storage/stored.h"
#include "foundation/seam.h"
#include "platform/core/saturating.h"
#include "platform/storage/kept_twice.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<DataManager>();

using engine::DateTime;
using engine::TimeSpan;
using sdk::GameRes;
using sdk::RES_type;

// Shorter than a day, so a player who comes back at the same hour the next day finds a free spin.
constexpr TimeSpan kFreeSpinInterval{20 * TimeSpan::kHour};
constexpr int kDaysPerWeek = 7;

constexpr std::string_view kCountAdsSpinInDayKey = "count_ads_spin_in_day";
constexpr std::string_view kCountFreeGoldKey = "count_free_gold";
constexpr std::string_view kTotalDayLoginKey = "total_day_login";
constexpr std::string_view kLastDayLoginKey = "last_day_login";
constexpr std::string_view kFirstLoginKey = "first_login";
constexpr std::string_view kDailyGiftClaimKey = "daily_gift_claim";
constexpr std::string_view kSpinSpecialGiftIndexKey = "spin_special_gift_index";
constexpr std::string_view kLastSpinTimeKey = "last_spin_time";
constexpr std::string_view kTutorialSpinKey = "tutorial_spin";
constexpr std::string_view kLevelCampaignRandKey = "lv_camp_rand";
constexpr std::string_view kOwedSpinPrizeKey = "spin_prize_owed";
/// The second copy of each moment that only moves on.
constexpr std::string_view kLastDayLoginCopyKey = "last_day_login_copy";
constexpr std::string_view kLastSpinTimeCopyKey = "last_spin_time_copy";
constexpr std::string_view kTotalDayLoginCopyKey = "total_day_login_copy";

const bool kFormsDeclared =
    engine::prefs::DeclareEach({kFirstLoginKey, kDailyGiftClaimKey}, engine::prefs::Flag()) &&
    engine::prefs::Declare(std::string(kCountAdsSpinInDayKey),
                           engine::prefs::WholeNumberIn(0, DataManager::kAdsSpinsPerDay)) &&
    engine::prefs::DeclareEach({kCountFreeGoldKey, kTotalDayLoginKey, kTotalDayLoginCopyKey, kSpinSpecialGiftIndexKey,
                                kTutorialSpinKey, kLevelCampaignRandKey},
                               engine::prefs::Count());

/// What a save from before the ledger of owed rewards keeps of a spin's prize.
struct OwedPrize {
  RES_type typeGift = RES_type::GOLD;
  int value = 0;

  void Describe(engine::Fields& fields) { fields("typeGift", typeGift)("value", value); }
};

// The one clock behind the day changes, the spin wait and the limits of the kept moments.
std::int64_t Now() { return sdk::Seam::Get().currentTimeMilisReal(); }
DateTime Today() { return DataManager::MillisecondToDateTime(Now()).Date(); }
DateTime LastLoginDay() { return DataManager::MillisecondToDateTime(DataManager::lastDayLogin()).Date(); }

void AddAnnounced(RES_type type, const engine::Event<int, int, float, bool>& event, int value, float delayTime,
                  const std::string& where, bool showanim) {
  // The balance is read first and announced before it changes. With 100 in hand and 50 added,
  // listeners get 100 and 150, while AddRes has yet to run.
  const int before = GameRes::getRes(type);
  event.Raise(before, before + value, delayTime, showanim);
  GameRes::AddRes(type, value, where);
}

template <class Table>
void DescribeTable(engine::Fields& fields, std::string_view name, Table& table) {
  std::string path;
  fields(name, path);
  // The field holds a path, not the table itself; an empty path leaves the table as it is.
  if (!path.empty()) table = engine::LoadTable<Table>(path);
}

const bool kDeclared =
    stored::DeclareRecord<OwedPrize>(std::string(kOwedSpinPrizeKey)) &&
    stored::DeclareTime(std::string(kLastDayLoginKey)) && stored::DeclareTime(std::string(kLastSpinTimeKey)) &&
    stored::DeclareTime(std::string(kLastDayLoginCopyKey)) && stored::DeclareTime(std::string(kLastSpinTimeCopyKey));

/// The game counts a day once, on its first start of that day: never more days than have begun since its release.
int MostDaysPlayed() { return std::max((Today() - engine::prefs::FirstReleaseDay()).Days(), 0) + 1; }

/// A moment as the game stores it, none when it is absent or does not read.
std::optional<std::int64_t> ReadMoment(std::string_view key) {
  // The smallest number stands for none, because 0 is a moment that could be stored.
  constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
  const std::int64_t moment = stored::GetLong(key, kNone);
  return moment == kNone ? std::nullopt : std::optional(moment);
}

/// A moment that only moves on, the day's login or the last free spin, is kept twice, as kept_twice.h says; none lies
/// ahead of now.
engine::prefs::KeptTwice<std::int64_t> MomentTwice(std::string_view key, std::string_view copyKey) {
  // Now goes in as a function: these objects are built at program start, and a value taken then
  // would freeze the limit.
  return {std::string(key), std::string(copyKey), Now, ReadMoment,
          [](std::string_view name, const std::int64_t& moment) { stored::SetLong(name, moment); }};
}

const auto kLastDayLogin = MomentTwice(kLastDayLoginKey, kLastDayLoginCopyKey);
const auto kLastSpinTime = MomentTwice(kLastSpinTimeKey, kLastSpinTimeCopyKey);
const auto kTotalDayLogin =
    engine::prefs::WholeNumberTwice(std::string(kTotalDayLoginKey), std::string(kTotalDayLoginCopyKey), MostDaysPlayed);

}  // namespace

void DataManager::Describe(engine::Fields& fields) {
  DescribeTable(fields, "unitIconData", unitIconData);
  DescribeTable(fields, "unitData", unitData);
  DescribeTable(fields, "skinData", skinData);
}

void DataManager::OnWake() {
  Singleton::OnWake();
  OwedRewards::PayLeftOver();
  spinDebt = 0;
}

void DataManager::AddCoin(int value, float delayTime, const std::string& where, bool showanim) {
  AddAnnounced(RES_type::GOLD, OnAddCoin, value, delayTime, where, showanim);
}

void DataManager::AddGem(int value, float delayTime, const std::string& where, bool showanim) {
  AddAnnounced(RES_type::GEM, OnAddGem, value, delayTime, where, showanim);
}

void DataManager::AddTicket(int value, float /*delayTime*/, const std::string& where, bool /*showanim*/) {
  // Tickets announce only the new total, and the delay and animation arguments have no effect.
  OnAddTicket.Raise(GameRes::getRes(RES_type::SPIN_TICKET) + value);
  GameRes::AddRes(RES_type::SPIN_TICKET, value, where);
}

void DataManager::AddItem(int value, ShopData::Item /*typeItem*/, float /*delayTime*/, const std::string& where,
                          bool /*showanim*/) {
  // Whatever the kind of item, the amount counts towards the same resource, and no event is raised
  // here.
  GameRes::AddRes(RES_type::ITEM_GAME, value, where);
}

void DataManager::ReceiveGift(const std::string& where, bool haveAnim, std::span<const ResInfo> giftData) {
  for (const ResInfo& gift : giftData) {
    // Three kinds are paid here; a gift of another kind passes without effect.
    if (gift.typeGift == RES_type::GOLD) AddCoin(gift.value, 0, where, haveAnim);
    if (gift.typeGift == RES_type::GEM) AddGem(gift.value, 0, where, haveAnim);
    if (gift.typeGift == RES_type::SPIN_TICKET) AddTicket(gift.value, 0, where, false);
  }
}

void DataManager::ReceiveGiftWithPopup(bool isShowBonus, std::string where, engine::Action hidePopupCb, bool overlay,
                                       std::vector<ResInfo> giftData) {
  // Without a popup the error is logged and hidePopupCb is not called, so a caller that waits for
  // it does not go on.
  if (!RewardGiftRequest::showPopup) return engine::LogError("No popup is set to show the gift \"{}\"", where);
  RewardGiftRequest::showPopup({std::move(where), isShowBonus, std::move(giftData), std::move(hidePopupCb), overlay});
}

bool DataManager::IsNewDay() { return LastLoginDay() != Today(); }

void DataManager::SetNewDay() {
  // Each call counts a day, whatever the date, so IsNewDay has to be asked first. Storing the
  // login below makes it answer no until the date changes.
  SetTotalDayLogin(engine::SaturatedSum(totalDayLogin(), 1));
  SetLastDayLogin(Now());
}

bool DataManager::CheckNextWeek() {
  constexpr auto kMonday = engine::DayOfWeek::Monday;
  // After a last login on Wednesday the next Monday is five days on, and the second test holds
  // from the Tuesday that follows it. On that Monday itself the first test holds, once SetNewDay
  // has made it the last login.
  return GetWeekDays() == kMonday || Today() > GetNextWeekday(LastLoginDay(), kMonday);
}

engine::DayOfWeek DataManager::GetWeekDays() { return LastLoginDay().Weekday(); }

DateTime DataManager::GetNextWeekday(DateTime start, engine::DayOfWeek day) {
  // Adding 7 keeps the remainder from going negative: Wednesday to Monday is (-2 + 7) % 7 = 5
  // days. A start that already falls on the day is returned unchanged.
  return start.AddDays((static_cast<int>(day) - static_cast<int>(start.Weekday()) + kDaysPerWeek) % kDaysPerWeek);
}

DateTime DataManager::MillisecondToDateTime(std::int64_t milliseconds) {
  return DateTime::FromUnixMilliseconds(milliseconds);
}

TimeSpan DataManager::MillisecondToTimeSpan(std::int64_t milliseconds) {
  return TimeSpan::FromMilliseconds(milliseconds);
}

void DataManager::OweSpinPrizes(std::span<const ResInfo> prizes) {
  // A new spin replaces the debt of the one before, so one at most is tracked. The exchange clears
  // the number as it is passed on, so the same debt is not forgotten twice.
  OwedRewards::Forget(std::exchange(spinDebt, 0));
  spinDebt = OwedRewards::Owe("spin", prizes);
}

std::vector<ResInfo> DataManager::OwedSpinPrizes() { return OwedRewards::Owed(spinDebt); }

void DataManager::ForgetOwedSpinPrize() { OwedRewards::Forget(std::exchange(spinDebt, 0)); }

std::optional<ResInfo> DataManager::SpinPrizeOfAnOlderSave() {
  const auto owed = stored::GetRecord<OwedPrize>(kOwedSpinPrizeKey);
  // Deleted whether or not it could be read, so the prize is handed over once and the caller has
  // to pay it.
  engine::prefs::DeleteKey(kOwedSpinPrizeKey);
  if (!owed) return std::nullopt;
  return ResInfo(owed->typeGift, owed->value);
}

void DataManager::SetLastSpin() { SetLastSpinTime(Now()); }

bool DataManager::IsFreeSpin() { return GetWaitTimeSpin() <= TimeSpan(); }

TimeSpan DataManager::GetWaitTimeSpin() {
  const DateTime lastSpin = MillisecondToDateTime(lastSpinTime());  // before now is read: its default counts from now
  // Five hours after a spin this gives 15 hours; after 21 hours it gives minus one, which
  // IsFreeSpin counts as free, as it does exactly 0.
  return kFreeSpinInterval - (MillisecondToDateTime(Now()) - lastSpin);
}

// Until a count is stored this gives the full daily number, not 0.
int DataManager::CountAdsSpinInDay() { return engine::prefs::GetInt(kCountAdsSpinInDayKey, kAdsSpinsPerDay); }
void DataManager::SetCountAdsSpinInDay(int value) { engine::prefs::SetInt(kCountAdsSpinInDayKey, value); }

int DataManager::CountFreeGold() { return engine::prefs::GetInt(kCountFreeGoldKey); }
void DataManager::SetCountFreeGold(int value) { engine::prefs::SetInt(kCountFreeGoldKey, value); }

int DataManager::totalDayLogin() { return kTotalDayLogin.Get(0); }
void DataManager::SetTotalDayLogin(int value) { kTotalDayLogin.Set(value); }

std::int64_t DataManager::lastDayLogin() { return kLastDayLogin.Get(0); }
void DataManager::SetLastDayLogin(std::int64_t value) { kLastDayLogin.Set(value); }

// True until it is set to false, since an absent flag reads as set here.
bool DataManager::firstLogin() { return stored::GetFlag(kFirstLoginKey, true); }
void DataManager::SetFirstLogin(bool value) { stored::SetFlag(kFirstLoginKey, value); }

bool DataManager::isDailyGiftClaim() { return ClaimMarks::IsClaimed(kDailyGiftClaimKey, ClaimMarks::Period::kDay); }
void DataManager::SetDailyGiftClaim(bool value) {
  // False reopens the day's mark instead of storing a flag.
  value ? ClaimMarks::Claim(kDailyGiftClaimKey, ClaimMarks::Period::kDay) : ClaimMarks::Reopen(kDailyGiftClaimKey);
}

int DataManager::spinSpecialGiftIndex() { return engine::prefs::GetInt(kSpinSpecialGiftIndexKey); }
void DataManager::SetSpinSpecialGiftIndex(int value) { engine::prefs::SetInt(kSpinSpecialGiftIndexKey, value); }

// The default lies one full interval back, so a player with no stored spin has nothing left to
// wait for.
std::int64_t DataManager::lastSpinTime() { return kLastSpinTime.Get(Now() - kFreeSpinInterval.milliseconds); }
void DataManager::SetLastSpinTime(std::int64_t value) { kLastSpinTime.Set(value); }

int DataManager::TutorialSpin() { return engine::prefs::GetInt(kTutorialSpinKey); }
void DataManager::SetTutorialSpin(int value) { engine::prefs::SetInt(kTutorialSpinKey, value); }

// CampaignData takes 0 or less as no replay level drawn yet, and a greater number as the level to
// avoid in the next draw.
int DataManager::levelCampaignRand() { return engine::prefs::GetInt(kLevelCampaignRandKey); }
void DataManager::SetLevelCampaignRand(int value) { engine::prefs::SetInt(kLevelCampaignRandKey, value); }

}  // namespace quillmar
