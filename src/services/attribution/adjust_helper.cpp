/*
 * Starts the token-based attribution service when the first AdjustHelper wakes, and from then on
 * turns the game's milestones into tracked events. OnWake hands over the token setting and the
 * described fields, then puts LogEvent into the Seam, so that callers can report a milestone
 * without naming this class. An event finds its token by its position in listEvent and carries two
 * stored ad counters and the text under "get_gcm_id".
 */
#include "services/attribution/adjust_helper.h"

#include "platform/outside/attribution.h"
#include "platform/storage/settings.h"
#include "services/attribution/analytic_common_param.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdjustHelper, AnalyticCommonParam>();
const engine::Setting<std::string> appTokenAndroid{"attribution.appToken", "The app's token with the first service."};

constexpr int kSuppressLog = 7;

}  // namespace

void MyAdjustEvent::Describe(engine::Fields& fields) {
  fields("name", name)("TokenAndroid", TokenAndroid)("TokenIOS", TokenIOS);
}

void AdjustHelper::Describe(engine::Fields& fields) {
  fields("eventBuffering", eventBuffering)("sendInBackground", sendInBackground);
  fields("launchDeferredDeeplink", launchDeferredDeeplink)("logLevel", logLevel)("environment", environment);
  fields("listEvent", listEvent);
}

void AdjustHelper::OnWake() {
  // A copy that wakes while another is registered leaves here: the service is not started twice,
  // and the copy's isInit stays false, so its pauses are not forwarded.
  if (Instance()) return;
  FirstInstance::OnWake();
  engine::TokenAttribution::Get().Start({appTokenAndroid.Get(), environment, logLevel, logLevel == kSuppressLog,
                                         sendInBackground, eventBuffering, launchDeferredDeeplink});
  isInit = true;
  Seam::Get().logAttributionEvent = LogEvent;
}

void AdjustHelper::OnApplicationPause(bool paused) {
  if (isInit) engine::TokenAttribution::Get().SetPaused(paused);
}

void AdjustHelper::LogEvent(AdjustEventName nameEvent, const Seam::Parameters& parameters) {
  const auto helper = Instance();
  const auto index = static_cast<std::size_t>(nameEvent);
  // With the three default entries, value 2 picks AdsTotal and value 3 is dropped. A negative
  // value becomes a huge index and is dropped too.
  if (!helper || !helper->isInit || index >= helper->listEvent.size()) return;
  engine::TextPairs partner{{"Count_show_full", std::to_string(AnalyticCommonParam::countShowAdsFull())},
                            {"Count_show_gift", std::to_string(AnalyticCommonParam::countShowAdsGift())},
                            {"gcm_key", engine::prefs::GetString("get_gcm_id")}};
  partner.insert(partner.end(), parameters.begin(), parameters.end());
  engine::TokenAttribution::Get().TrackEvent(helper->listEvent[index].getEventToken(), partner);
}

}  // namespace vormeg::sdk
