/*
 * Brings the ad plugin's callbacks to the adapters' events by way of the AdsProcessCB queue. They
 * arrive as direct calls from the platform object or as text messages, and both routes end in
 * Post, which queues an action only if the event has a listener. The two bridge classes share this
 * code but have separate events and a separate Instance.
 */
#include "ads/plugin/ad_plugin_bridge.h"

#include "ads/ads_process_cb.h"
#include "ads/plugin/ads_admob_my_android.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace vormeg::sdk {
namespace {

const bool kRegistered = engine::Register<AdsAdmobMyBridge, AdsAdmobMyLowBridge>();

}  // namespace

// Defined here so that the header, whose Post template calls it, does not need to include the
// queue.
void AdPluginBridge::Enqueue(engine::Action action) { AdsProcessCB::Instance().Enqueue(std::move(action)); }

// Post copies the values into the queued action but refers to the event itself. That holds because
// the events are static members and do not go away with a bridge.
void AdPluginBridge::onBannerPaid(int precision, const std::string& currency, std::int64_t micros) {
  Post(raised.onBNPaid, precision, currency, micros);
}

void AdPluginBridge::onFullPaid(int precision, const std::string& currency, std::int64_t micros) {
  Post(raised.onInterstitialPaid, precision, currency, micros);
}

void AdPluginBridge::onGiftPaid(int precision, const std::string& currency, std::int64_t micros) {
  Post(raised.onRewardPaid, precision, currency, micros);
}

// "1;USD;2500" raises the event with 1, "USD" and 2500. A text with another number of parts, or
// with a first or last part that is not a number, is dropped.
void AdPluginBridge::PostPaid(const AdPluginEvents::Paid& event, const std::string& text) {
  const auto parts = engine::Split(text, ";");
  if (parts.size() != 3) return;
  const auto precision = engine::ParseInt(parts[0]);
  const auto micros = engine::ParseLong(parts[2]);
  if (precision && micros) Post(event, *precision, parts[1], *micros);
}

// These names are matched as text with what the native side sends, so a change of spelling has to
// be made on both sides.
void AdPluginBridge::Listen(engine::Messages& messages) {
  using Text = const std::string&;
  messages("iOSCBBannerLoaded", [this] { onBannerLoaded(); });
  messages("iOSCBBannerLoadFail", [this](Text error) { onBannerLoadFail(error); });
  messages("iOSCBBannerClose", [this] { onBannerClose(); });
  messages("iOSCBBannerOpen", [this] { onBannerOpen(); });
  messages("iOSCBBannerClick", [this] { onBannerClick(); });
  messages("iOSCBBannerImpression", [this] { onBannerImpression(); });
  // The paid messages carry three values in one text, so they go through PostPaid and not through
  // onBannerPaid and its like.
  messages("iOSCBBannerPaid", [this](Text text) { PostPaid(raised.onBNPaid, text); });

  messages("iOSCBFullLoaded", [this] { onFullLoaded(); });
  messages("iOSCBonFullLoadFail", [this](Text error) { onFullLoadFail(error); });
  messages("iOSCBFullFailedToShow", [this](Text error) { onFullFailedToShow(error); });
  messages("iOSCBFullShowed", [this] { onFullShowed(); });
  messages("iOSCBFullDismissed", [this] { onFullDismissed(); });
  messages("iOSCBFullImpresstion", [this] { onFullImpresstion(); });
  messages("iOSCBFullPaid", [this](Text text) { PostPaid(raised.onInterstitialPaid, text); });

  messages("iOSCBGiftLoaded", [this] { onGiftLoaded(); });
  messages("iOSCBGiftLoadFail", [this](Text error) { onGiftLoadFail(error); });
  messages("iOSCBGiftFailedToShow", [this](Text error) { onGiftFailedToShow(error); });
  messages("iOSCBGiftShowed", [this] { onGiftShowed(); });
  messages("iOSCBGiftDismissed", [this] { onGiftDismissed(); });
  messages("iOSCBGiftImpresstion", [this] { onGiftImpresstion(); });
  messages("iOSCBGiftReward", [this] { onGiftReward(); });
  messages("iOSCBGiftPaid", [this](Text text) { PostPaid(raised.onRewardPaid, text); });
}

void AdsAdmobMyBridge::OnWake() {
  // A later bridge leaves here without a platform object, so plugin() may be called on Instance
  // but not on that one.
  if (Instance) return;
  object().SetName("AdsAdmobMyBridge");
  // Built before Instance is set: the constructor throws if no plugin was chosen, and Instance
  // then stays empty.
  adsAdmobIF = std::make_unique<vormeg::plugin::Android::AdsAdmobMyAndroid>(*this);
  Instance = this;
}

void AdsAdmobMyLowBridge::OnWake() {
  // This is the class's own Instance, so one bridge of each kind can be active at the same time.
  if (Instance) return;
  object().SetName("AdsAdmobMyLowBridge");
  adsAdmobIF = std::make_unique<vormeg::plugin::Android::AdsAdmobMyLowAndroid>(*this);
  Instance = this;
}

}  // namespace vormeg::sdk
