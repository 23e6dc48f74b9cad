/*
 * Formats game events as JSON and keeps a file-backed queue of events to post. The typed log
 * methods all end in the LogEvent that takes an event kind, which does not touch the queue.
 * Delivery is a separate chain: the constructor reads the file, pushMemLog posts the front entry,
 * and an accepted reply removes that entry and calls pushMemLog again. Each change of the queue
 * rewrites the whole file, so that the next run can take up where this one ended.
 */
#include "foundation/web/log_event_api.h"

#include <algorithm>

#include "foundation/prefs/game_res.h"
#include "foundation/seam.h"
#include "foundation/web/api_manager.h"
#include "platform/core/saturating.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/date_time.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace Myapi {
namespace {

const bool kFormsDeclared = engine::prefs::DeclareEach({"gameResCountAds"}, engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach({"mem_url_log"}, engine::prefs::AnyText());

using engine::EnumName;

const engine::Setting<std::string> kLogServer{"server.eventLog", "Address of the event log's server."};

constexpr int kGameId = 1088;
constexpr int kVersion = 4;
constexpr std::string_view kPlatform = "ANDROID";
// Must not occur inside an address or its JSON: the line would split into more than four fields
// and be refused on reading.
constexpr std::string_view kSeparator = ";s;";
constexpr std::size_t kFieldsPerLine = 4;
constexpr std::string_view kAdCountKey = "gameResCountAds";
// Searched for as literal text, so a reply with a space after the colon does not count as
// accepted.
constexpr std::string_view kAccepted = "\"status\":1";
constexpr std::size_t kShortestAdvertisingId = 3;

// An event is given up once it has had both this many attempts and this much time.
constexpr int kEnoughAttempts = 4;
constexpr std::int64_t kLongEnough = 3 * engine::TimeSpan::kDay;

std::string QueuePath() { return engine::data_folder::PathOf("log.dat"); }
std::int64_t Now() { return sdk::Seam::Get().currentTimeMilisReal(); }

std::unique_ptr<LogEventApi> theLogEventApi;
/// The queue is read again, from the data folder of the next run.
const bool kCleared = engine::Scene::WhenCleared([] { theLogEventApi.reset(); });

}  // namespace

// The attempts come second in the line but last in the struct. A wrong number of fields is refused
// silently, which also covers the empty piece after the file's last line break; only unreadable
// numbers are logged.
std::optional<ObjectLog> ObjectLog::fromData(std::string_view sdata) {
  const std::vector<std::string> fields = engine::Split(sdata, kSeparator);
  if (fields.size() != kFieldsPerLine) return std::nullopt;
  const std::optional<std::int64_t> logId = engine::ParseLong(fields[0]);
  const std::optional<int> tryCount = engine::ParseInt(fields[1]);
  if (logId && tryCount) return ObjectLog{*logId, fields[2], fields[3], *tryCount};
  engine::LogWarning("vormsdk: ex=a queued event does not begin with two numbers");
  return std::nullopt;
}

// Argument 0 is the separator, used three times. An event with id 1700000000000 and 2 attempts
// begins "1700000000000;s;2;s;". The order must match fromData.
std::string ObjectLog::toString() const {
  return fmt::format("{1}{0}{2}{0}{3}{0}{4}", kSeparator, logId, tryCount, url, jsonData);
}

LogEventApi& LogEventApi::Instance() {
  // The constructor is private, so std::make_unique could not call it.
  if (!theLogEventApi) theLogEventApi.reset(new LogEventApi);
  return *theLogEventApi;
}

// In the format strings here a doubled brace stands for one literal brace, so the result looks
// like {"country":"US"}.
void LogEventApi::logLogin() {
  LogEvent(MyEventLog::login, fmt::format(R"({{"country":"{}"}})", sdk::Seam::Get().deviceCodes().countryCode));
}

// The duration is sent as quoted text here, but as a bare number in logSessionMode.
void LogEventApi::logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                           std::string_view where) {
  LogEvent(MyEventLog::logLevel, fmt::format(R"({{"level":{},"mode":"{}","levelDifficulty":"{}","duration":"{}",)"
                                             R"("passLevelStatus":"{}","where":"{}"}})",
                                             lv, gameMode, EnumName(typeDif), dua, EnumName(passLevelStatus), where));
}

// The purchaseToken key stays in the JSON with a fixed word as its value. The level is no
// parameter but is read from GameRes at the time of the call.
void LogEventApi::logInApp(std::string_view productId, std::string_view transactionId, std::string_view,
                           std::string_view currencyCode, float price, std::string_view where) {
  LogEvent(MyEventLog::logInApp,
           fmt::format(R"({{"level":{},"productId":"{}","transactionId":"{}","purchaseToken":"purchaseToken",)"
                       R"("currencyCode":"{}","price":{},"where":"{}"}})",
                       sdk::GameRes::LevelCommon(), productId, transactionId, currencyCode, engine::FloatText(price),
                       where));
}

void LogEventApi::logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                              std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
  LogEvent(MyEventLog::logResource,
           fmt::format(R"({{"level":{},"flowType":"{}","itemType":"{}","itemId":{},"currency":"{}","amount":{},)"
                       R"("valueBefore":{},"valueAfter":{},"dictionaryDetail":"{}"}})",
                       lv, flowtype, itemtype, itemid, currency, amount, vaB, vaA, des));
}

void LogEventApi::logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime,
                                 int duration) {
  LogEvent(MyEventLog::logSessionMode,
           fmt::format(R"({{"level":{},"mode":"{}","startTime":{},"endTime":{},"duration":{}}})", lv, mode, startTime,
                       endTime, duration));
}

void LogEventApi::LogAds(AdsTypeLog typeLog, std::string_view where) {
  // The stored number is the one for the next ad: the first ad reports 1 and leaves 2. Both kinds
  // of ad share the count.
  const int count = engine::prefs::GetInt(kAdCountKey, 1);
  LogEvent(MyEventLog::logAd, fmt::format(R"({{"level":{},"typeAd":"{}","where":"{}","count":{}}})",
                                          sdk::GameRes::LevelCommon(), EnumName(typeLog), where, count));
  engine::prefs::SetInt(kAdCountKey, engine::SaturatedSum(count, 1));
}

void LogEventApi::LogEvent(MyEventLog eventLog, std::string_view jsonData) {
  engine::LogInfo("vormsdk: dropped {} {}", EnumName(eventLog), jsonData);
}

// An address stored under "mem_url_log" takes precedence over the configured server. The device id
// stands in when the advertising id has fewer than 3 characters. Now() is in milliseconds and
// createTime in seconds, so 1700000000123 becomes 1700000000.
std::string LogEventApi::getbaseParam(MyEventLog eventlog) const {
  const sdk::DeviceCodes device = sdk::Seam::Get().deviceCodes();
  return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}",
                     engine::prefs::GetString("mem_url_log", kLogServer.Get()), EnumName(eventlog), kGameId,
                     device.AdsIdentify.size() >= kShortestAdvertisingId ? device.AdsIdentify : device.deviceid,
                     kVersion, kPlatform, device.countryCode, Now() / engine::TimeSpan::kSecond);
}

void LogEventApi::pushMemLog() {
  if (listQueueLog.empty()) return;
  // The attempt is counted and saved before posting, so it still counts if the game ends before
  // the reply.
  ++listQueueLog.front().tryCount;
  saveListLog();
  LogEvent(listQueueLog.front());
}

void LogEventApi::LogEvent(const ObjectLog& oblog) {
  // The callback keeps its own copy of the entry, because the vector may have grown or shrunk by
  // the time the reply comes. A refusal ends the chain and leaves the entry in front for the next
  // call of pushMemLog.
  ApiManager::Instance()->postRequest(oblog.url, oblog.jsonData, [this, oblog](bool ok, const std::string& text) {
    if (!ok || !engine::Contains(text, kAccepted)) return;
    removeLogwhenLogOkOrOvertime(oblog);
    pushMemLog();
  });
}

// Looks only for the id; age and attempts are judged in readLog alone. An entry that is already
// gone is no error.
void LogEventApi::removeLogwhenLogOkOrOvertime(const ObjectLog& log) {
  const auto entry = std::ranges::find(listQueueLog, log.logId, &ObjectLog::logId);
  if (entry != listQueueLog.end()) listQueueLog.erase(entry);
  saveListLog();
}

// The event starts with 0 attempts, and nothing is sent until pushMemLog reaches it. The result is
// a copy, so later changes to the queue do not show in it.
ObjectLog LogEventApi::saveLog(std::string url, std::string jsonData) {
  listQueueLog.push_back({Now(), std::move(url), std::move(jsonData)});
  saveListLog();
  return listQueueLog.back();
}

void LogEventApi::readLog() {
  try {
    if (!engine::files::Exists(QueuePath())) return;
    const std::int64_t oldestKept = Now() - kLongEnough;
    for (std::string& line : engine::Split(engine::files::Read(QueuePath()), "\n")) {
      // With Windows line ends the carriage return would otherwise become part of the JSON, the
      // last field.
      if (line.ends_with('\r')) line.pop_back();
      const std::optional<ObjectLog> entry = ObjectLog::fromData(line);
      // Either condition keeps an entry: 9 attempts since yesterday stay, and so do 3 attempts
      // from a month ago, but 4 attempts from four days ago go. The file itself loses them at the
      // next saveListLog.
      if (entry && (entry->tryCount < kEnoughAttempts || entry->logId >= oldestKept)) listQueueLog.push_back(*entry);
    }
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
}

// A failed write leaves the queue in memory intact, and the next change writes all of it again.
void LogEventApi::saveListLog() const {
  std::string text;
  for (const ObjectLog& entry : listQueueLog) text += entry.toString() + "\n";
  try {
    engine::files::Write(QueuePath(), text);
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ex={}", error.what());
  }
}

}  // namespace Myapi
