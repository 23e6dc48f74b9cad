/*
 * Passes the game's events to the analytics service and brings that service up. Waking restores
 * stored figures and empties the waiting list; starting asks for a dependency check. If the answer
 * is good, the helper becomes ready, fetches the remote configuration and sends the events that
 * waited. The dependency answer and push callbacks go through Post to the main thread, where work
 * for a vanished helper is dropped.
 */
#include "services/analytics/fir_helper.h"

#include "foundation/scene/main_thread_dispatcher.h"
#include "foundation/util/sdk_util.h"
#include "platform/outside/analytics.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs.h"
#include "services/ads_seam.h"
#include "services/device/game_helper.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

const bool kFormsDeclared =
    engine::prefs::DeclareEach({"ad_va_divide", "is_log_admob_va2af"}, engine::prefs::WholeNumber());
const bool kTextsDeclared = engine::prefs::DeclareEach({"get_gcm_id"}, engine::prefs::AnyText());

namespace prefs = engine::prefs;
using engine::Analytics;
using engine::RemoteConfig;

const bool kRegistered = engine::Register<FIRhelper>();
/// Waiting events and the remote figures belong to one run of the game.
const bool kCleared = engine::Scene::WhenCleared([] {
  FIRhelper::listWaitLog.clear();
  FIRhelper::isFetchConfig = FIRhelper::dependencyStatus = 0;
  FIRhelper::ValueDailyAdRevenew = FIRhelper::kDefaultDailyAdRevenue;
  FIRhelper::AdmobRevenewDivide = FIRhelper::kDefaultRevenueDivide;
  FIRhelper::isLogAdmobRevenueAppsFlyer = 1;
});

constexpr float kCountryCheckDelay = 30, kTokenUpdateDelay = 5;
constexpr const char* kBlockedCountry = "cn";

// Becomes true in InitializeService; until then logEvent queues and setUserProperty discards.
bool IsReady() { return FIRhelper::Instance() && FIRhelper::Instance()->statusInitFir == 1; }

engine::Json AsTexts(const EventParameters& parameters) {
  engine::Json texts = engine::Json::Object();
  for (const auto& [name, value] : parameters) texts.Set(name, value.ToString());
  return texts;
}

void LogToEngine(std::string_view name, const engine::Json& parameters) {
  if (auto* service = engine::EngineAnalytics::Find()) service->CustomEvent(name, parameters);
}

/// Work for the main thread, from any thread; dropped when its owner has gone by then.
void Post(engine::Ref<FIRhelper> owner, std::function<void(FIRhelper&)> work) {
  if (!MainThreadDispatcher::Exists()) return;
  MainThreadDispatcher::Instance().Enqueue([owner, work = std::move(work)] {
    // Tested when the work runs, not when it is queued, because the helper may be destroyed in
    // between.
    if (owner) work(*owner);
  });
}

// How the task ended and the status of the fetch are separate facts, so one fetch can log two
// lines, such as a completed task whose latest call is still pending.
void LogFetchEnd(const RemoteConfig::FetchInfo& info) {
  if (info.end == RemoteConfig::TaskEnd::kCanceled) SdkUtil::logd("Fetch canceled.");
  if (info.end == RemoteConfig::TaskEnd::kFaulted) SdkUtil::logd("Fetch encountered an error.");
  if (info.end == RemoteConfig::TaskEnd::kCompleted) SdkUtil::logd("Fetch completed successfully!");
  if (info.status == RemoteConfig::FetchStatus::kPending) SdkUtil::logd("Latest Fetch call still pending.");
  if (info.status != RemoteConfig::FetchStatus::kFailure) return;
  if (info.reason == RemoteConfig::FailureReason::kError) SdkUtil::logd("Fetch failed for unknown reason");
  if (info.reason == RemoteConfig::FailureReason::kThrottled)
    SdkUtil::logd("Fetch throttled until " + engine::DateTime::FromUnixMilliseconds(info.throttledEndTime).ToString());
}

}  // namespace

void FIRhelper::logEvent(std::string_view name) { logEvent(name, {}); }

void FIRhelper::logEvent(std::string_view name, EventParameters parameters) {
  const engine::Json texts = AsTexts(parameters);
  if (IsReady()) {
    Analytics::Get().LogEvent(name, texts);
  } else {
    // The original values are queued and turned into text when sent. `texts` is built before this
    // move empties `parameters`.
    listWaitLog.push_back({std::string(name), std::move(parameters)});
  }
  // The engine's own analytics gets the event at once, ready or not, so sending the queue later
  // must not go through logEvent, which would report it here twice.
  LogToEngine(name, texts);
}

void FIRhelper::setUserProperty(std::string_view name, std::string_view value) {
  // Unlike an event, a property set too early is lost, so callers must set it again once the
  // service is ready.
  if (IsReady()) Analytics::Get().SetUserProperty(name, value);
}

void FIRhelper::OnWake() {
  // A second copy must stop here, or it would clear events already waiting for the first.
  if (Instance()) return;
  FirstInstance::OnWake();
  listWaitLog.clear();
  gcm_id = prefs::GetString("get_gcm_id");
  isLogAdmobRevenueAppsFlyer = prefs::GetInt("is_log_admob_va2af", 1);
  const int divide = prefs::GetInt("ad_va_divide");
  // A stored value of zero or less falls back on the default, which keeps the revenue code from
  // dividing by zero.
  AdmobRevenewDivide = divide > 0 ? divide : kDefaultRevenueDivide;
  LogToEngine("Login", engine::Json::Object({{"Login", 1}}));
  checkOvertimePromoClick();
}

void FIRhelper::OnStart() {
  if (Instance() != this) return;
  checkcounty();
  checkUpdate();
  statusInitFir = isFetchConfig = 0;
  dependencyStatus = Analytics::kUnavailableOther;
  // The callback holds a reference to the helper and not a bare `this`, so a late answer cannot
  // reach a destroyed object.
  Analytics::Get().CheckDependencies(
      [self = Instance()](int status) { Post(self, [status](FIRhelper& helper) { helper.OnDependencies(status); }); });
}

void FIRhelper::OnDestroy() {
  // A copy that never became ready attached no handlers, and must not remove those of the working
  // instance.
  if (statusInitFir == 1 && Analytics::Find()) Analytics::Get().SetPushHandlers({});
}

void FIRhelper::OnDependencies(int status) {
  dependencyStatus = status;
  if (status == Analytics::kAvailable) return InitializeService();
  // The helper stays unready, so later events keep collecting in the waiting list.
  engine::LogWarning("vormsdk: the analytics service is unavailable, status {}", status);
}

void FIRhelper::InitializeService() {
  statusInitFir = 1;
  AttachPushHandlers();
  FetchConfig();
  Analytics::Get().LogEvent(Analytics::kEventLogin, engine::Json::Object());
  // The exchange empties the shared list before the loop starts, so the loop walks its own copy
  // and each event is sent once, oldest first.
  for (const QueueLogFir& event : std::exchange(listWaitLog, {}))
    Analytics::Get().LogEvent(event.nameevent, AsTexts(event.memdic));
}

void FIRhelper::AttachPushHandlers() {
  const auto onToken = [self = Instance()](const std::string& token) {
    if (token.empty()) return;
    Post(self, [token](FIRhelper& helper) {
      helper.gcm_id = token;
      // Stored so that OnWake has the token at the next launch, before the service delivers one.
      prefs::SetString("get_gcm_id", token);
    });
  };
  const auto onMessage = [self = Instance()](const std::string& from, const engine::Json& data) {
    // The line is put together in the callback, so the queued work owns its text and needs neither
    // `from` nor `data` later.
    Post(self, [line = from + ": " + data.Dump()](FIRhelper&) { SdkUtil::logd(line); });
  };
  Analytics::Get().SetPushHandlers({onToken, onMessage});
}

void FIRhelper::callUpdateGcm() {
  MainThreadDispatcher::Instance().Enqueue([]() -> engine::Routine { co_await engine::Seconds(kTokenUpdateDelay); }());
}

void FIRhelper::FetchConfig() {
  RemoteConfig::Get().Fetch(engine::Owned(this, [this](const RemoteConfig::FetchInfo& info) {
    LogFetchEnd(info);
    // After any other outcome neither the clock nor the configuration is touched.
    if (info.status != RemoteConfig::FetchStatus::kSuccess) return;
    engine::LogInfo("vormsdk: fir Remote data loaded and ready (last fetch time {}-{}).", info.fetchTime,
                    SdkUtil::CurrentTimeMilis());
    GameHelper::synchronizeTime(info.fetchTime);
    // Parsing waits for the activation callback, since fetched values take effect only once
    // activated.
    RemoteConfig::Get().Activate(engine::Owned(this, [this] { parserConfig(); }));
  }));
}

void FIRhelper::checkcounty() {
  CallLater(
      "checkCoty", kCountryCheckDelay, [this] { checkCoty(); }, engine::Clock::kReal);
}

void FIRhelper::checkCoty() {
  const auto helper = GameHelper::Instance();
  // The comparison is exact, so the country code must be in lower case to match. With no
  // GameHelper the check ends without blocking.
  if (!helper || helper->countryCode != kBlockedCountry) return;
  // Dropping the controller ends the ads even if there is no root to show the block screen.
  AdsSeam::current = nullptr;
  if (const auto root = SDKManager::Instance()) root->ShowCountryBlock();
}

}  // namespace vormeg::sdk
