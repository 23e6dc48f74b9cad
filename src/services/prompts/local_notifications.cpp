/*
 * Hands the packaged notifications to the Android plugin ten seconds after the routine starts. The
 * set's version is compared with the one kept in prefs, so each set is given once and a changed
 * set needs a higher ver to get through.
 */
#include "services/prompts/local_notifications.h"

#include <fmt/core.h>

#include "platform/storage/prefs.h"
#include "services/device/game_helper_android.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"mem_ver_data_noti"}, engine::prefs::WholeNumber());

using plugin::Android::GameHelperAndroid;

constexpr const char* kDataSet = "LocalNotify/Android/dataNotify";
constexpr const char* kPlayerActivity = "com.vormeg.quillmar.PlayerActivity";
constexpr float kDelaySeconds = 10;

const bool kChecked = engine::RegisterTable<NotifyObject>(kDataSet);

void HandOver() {
  // Runs at every start, even when no set is packaged or its version is already known.
  GameHelperAndroid::setupEnviromentNotify(kPlayerActivity, "app_icon");
  if (!engine::FindContent(std::string(kDataSet) + ".json")) return;
  const auto set = engine::LoadTable<NotifyObject>(kDataSet);
  if (set.ver <= engine::prefs::GetInt("mem_ver_data_noti")) return;
  // Recorded for an empty set as well. With 3 stored, sets 2 and 3 are passed over and 4 is taken.
  engine::prefs::SetInt("mem_ver_data_noti", set.ver);
  if (!set.data.empty()) GameHelperAndroid::setupLocalNotifyNotify(set.data2String());
}

}  // namespace

void NotiData::Describe(engine::Fields& fields) {
  fields("id", id)("hour", hour)("minus", minus)("repeat", repeat)("titleNoti", titleNoti)("msgNoti", msgNoti);
}

std::string NotifyObject::data2String() const { return data.empty() ? "" : engine::ToJson(data).Dump(); }

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
  std::map<std::string, NotiData> byTime;
  // The zero padding makes the map's text order the order of the day: "09:30" comes before
  // "10:05", where "9:30" would come after it.
  for (const NotiData& entry : data) byTime.emplace(fmt::format("{:02}:{:02}", entry.hour, entry.minus), entry);
  return byTime;
}

engine::Routine HandOverNotifications() {
  co_await engine::RealSeconds(kDelaySeconds);
  HandOver();
}

}  // namespace vormeg::sdk
