/*
 * Answers the game's device calls on a desktop from settings, preferences, the environment and the
 * wall clock. Some answers go back as scene messages through SendLater, others are returned
 * directly. Notifications are stored as JSON text by setupPushNotify; a repeating look started in
 * OnStart compares them with the time since the previous look and shows the due ones as toasts.
 */
#include "standins/services/local_device.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/text/mutil_language.h"
#include "platform/core/log.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

/// The notifications as the game hands them over: a list of the hour and minute of each, the days it repeats on, and
/// its title and message.
bool AreNotifications(std::string_view text) {
  try {
    const engine::Json list = engine::Json::Parse(text);
    // An empty list passes, since all_of holds for no items.
    return list.IsArray() && std::ranges::all_of(list.items(), [](const engine::Json& each) {
             const auto has = [&each](std::string_view name, bool number) {
               // Find is called on objects alone; an item of another kind counts as lacking the
               // field, so the check returns false.
               const engine::Json* field = each.IsObject() ? each.Find(name) : nullptr;
               return field && (number ? field->IsNumber() : field->IsText());
             };
             // These are the fields, with the kinds, that IsDue and ShowDueNotifications read
             // without checking again. A field added there belongs here too.
             return has("hour", true) && has("minus", true) && has("repeat", false) && has("titleNoti", false) &&
                    has("msgNoti", false);
           });
  } catch (const engine::JsonError&) {
    return false;
  }
}

/// The device's id is made once, and never empty again.
const bool kTextsDeclared =
    engine::prefs::Declare("standin_device_id", engine::prefs::Text([](std::string_view id) { return !id.empty(); })) &&
    engine::prefs::Declare("standin_notifications", engine::prefs::Text(AreNotifications));

namespace prefs = engine::prefs;
using engine::DateTime;
using engine::Json;

const bool kRegistered = engine::Register<LocalDevice>();
const engine::Setting<std::string> kCountry{"device.country", "The device's country code."};
const engine::Setting<std::string> kLanguage{"device.language", "The device's language code; empty for the locale's."};

constexpr const char *kDeviceId = "standin_device_id", *kNotifications = "standin_notifications";
constexpr int kDeviceIdDigits = 32, kAmpleMegabytes = 4096;
constexpr float kLookSeconds = 1;

std::string Locale() {
  // The variables are tried in the order in which POSIX ranks them, and one that is set but empty
  // is passed over.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return "";
}

/// "repeat" lists days of the week, 1 for Sunday to 7; an empty one means every day.
bool IsDue(const Json& notification, DateTime since, DateTime now) {
  const DateTime due =
      now.Date().AddHours(notification["hour"].AsNumber()).AddMinutes(notification["minus"].AsNumber());
  const std::string& days = notification["repeat"].AsText();
  // The window leaves out its start and includes its end, so looks that follow one another cannot
  // show the same time twice. For 9:00, a look from 8:59:59 to 9:00:00 shows it and the next,
  // starting at 9:00:00, does not.
  return since < due && due <= now &&
         (days.empty() || engine::Contains(days, std::to_string(static_cast<int>(now.Weekday()) + 1)));
}

}  // namespace

std::string LocalDevice::DeviceId() {
  if (!prefs::HasKey(kDeviceId)) prefs::SetString(kDeviceId, RandomHex(kDeviceIdDigits));
  return prefs::GetString(kDeviceId);
}

std::string LocalDevice::getLanguageCode() {
  const std::string name = engine::ToLower(kLanguage.Get().empty() ? Locale() : kLanguage.Get());
  // The code is the run of letters at the front: "en_US.UTF-8" gives "en" and "fil_PH" gives
  // "fil". The locale "C" leaves one letter and an empty locale none, and both fall back to "en".
  const std::string code = name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
  return code.size() == 2 || code.size() == 3 ? code : "en";
}

void LocalDevice::SendLater(const char* message, std::string text) {
  Later([message, text = std::move(text)] { engine::Scene::SendMessage(kReceiver, message, text); });
}

// The code is given twice, as the return value and as a message, for callers that wait for either.
std::string LocalDevice::getCountryCode(bool /*isRequestPermission*/) {
  SendLater("HandleGetCountryCode", kCountry.Get());
  return kCountry.Get();
}

// Builds groups of 8, 4, 4, 4 and 12 digits. The identifier is not stored, so each call sends a
// new one.
void LocalDevice::getAdsIdentify() {
  std::string identifier = RandomHex(8);
  for (const int digits : {4, 4, 4, 12}) identifier += "-" + RandomHex(digits);
  SendLater("HandleGetAdsIdentify", identifier);
}

// Keeping an offset lets the set time run on: set to 5,000 when the clock says 2,000, it reads
// 6,000 one second later. The offset is not stored, and the notifications do not use it.
std::int64_t LocalDevice::getTimeLocal() { return engine::wall_clock::UnixMilliseconds() + clockOffset; }
void LocalDevice::setTimeLocal(std::int64_t milliseconds) {
  clockOffset = milliseconds - engine::wall_clock::UnixMilliseconds();
}

void LocalDevice::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
  engine::LogInfo("device: notifications open {} and show {}", nameAc, nameIcon);
}

void LocalDevice::setupPushNotify(const std::string& dataNoti) { prefs::SetString(kNotifications, dataNoti); }

void LocalDevice::OnStart() {
  // The first look measures from here, so notifications due before the start are not shown late.
  lastLook = engine::wall_clock::LocalNow();
  CallRepeating(
      "Notify", kLookSeconds, kLookSeconds, [this] { ShowDueNotifications(); }, engine::Clock::kReal);
}

void LocalDevice::ShowDueNotifications() {
  const DateTime now = engine::wall_clock::LocalNow(), since = std::exchange(lastLook, now);
  // Due times fall on whole minutes, so a look within the same minute can skip the parsing. The
  // length is tested too because after a long sleep, say from 9:05 to 10:05, the minute alone
  // would look unchanged.
  if (since.Minute() == now.Minute() && now - since < engine::TimeSpan::FromMinutes(1)) return;
  try {
    const Json notifications = Json::Parse(prefs::GetString(kNotifications, "[]"));
    for (const Json& each : notifications.items()) {
      if (IsDue(each, since, now)) Toast(each["titleNoti"].AsText() + "\n" + each["msgNoti"].AsText());
    }
  } catch (const engine::JsonError& error) {
    engine::LogWarning("device: the stored notifications are dropped: {}", error.what());
    // Deleting the text keeps the same failure from coming back at later looks. Toasts for entries
    // before the faulty one have already been made.
    prefs::DeleteKey(kNotifications);
  }
}

void LocalDevice::appReview() { Toast(sdk::MutilLanguage::getStringWithKeyNormal("standin_review")); }

void LocalDevice::OpenStorePage(const std::string& link) {
  Record("device", "store_page", Json::Object({{"link", link}}));
  Toast(sdk::MutilLanguage::getStringWithKeyNormal("standin_store_page"));
}

void LocalDevice::Share(const engine::SharedItem& item) {
  engine::LogInfo("device: share {} {}", item.subject, item.url);
}
void LocalDevice::vibrate(int amplitude, int milliseconds) {
  engine::LogInfo("device: vibrate {} for {} ms", amplitude, milliseconds);
}
void LocalDevice::switchFlash(bool isOn) { engine::LogInfo("device: flash {}", isOn); }
void LocalDevice::ScreenInfo() {
  engine::LogInfo("device: screen {} by {}", engine::ScreenSize().x, engine::ScreenSize().y);
}
int LocalDevice::getFreeMem() { return kAmpleMegabytes; }

}  // namespace quillmar
