/*
 * Starts the install attribution service and listens to its answers. OnStart passes the two
 * settings and the described flags, and the conversion callback then splits the answer into pairs,
 * of which the media source and the campaign are kept on SDKManager and in the preferences.
 * Purchases go the other way, through logPurchase and logEvent to the service. The remaining
 * callbacks just write to the service's log.
 */
#include "services/attribution/apps_flyer_helper_script.h"

#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/root/sdk_manager.h"

namespace vormeg::sdk {
namespace {

using engine::InstallAttribution;

const bool kRegistered = engine::Register<AppsFlyerHelperScript>();
const engine::Setting<std::string> devKey{"attribution.devKey", "The account's key with the second service."};
const engine::Setting<std::string> appID{"attribution.appId", "The app's id with the second service."};

MediaSourceType SourceNamed(std::string_view name) {
  using enum MediaSourceType;
  constexpr std::pair<std::string_view, MediaSourceType> kEndings[] = {
      {"googleadwords_int", googleadwords_int}, {"mintegral_int", mintegral_int},
      {"applovin_int", applovin_int},           {"Facebook Ads", Facebook_Ads},
      {"unityads_int", unityads_int},           {"af_cross_promotion", af_cross_promotion},
      {"ironsource_int", ironsource_int},       {"bytedanceglobal_int", bytedanceglobal_int},
      {"restricted", googleadwords_int},        {"Apple Search Ads", Apple_Search_Ads}};
  // Compares endings and case, so a longer name that ends in "unityads_int" still matches. A name
  // without a known ending becomes UnKnown.
  for (const auto& [ending, source] : kEndings) {
    if (name.ends_with(ending)) return source;
  }
  return UnKnown;
}

// Pairs with other keys are ignored. The source is saved as its enum number, so an unrecognized
// one is stored as 10.
void Remember(const std::string& key, const std::string& value) {
  const auto root = SDKManager::Instance();
  if (key == "media_source") {
    root->mediaType = SourceNamed(value);
    engine::prefs::SetInt("mem_mediatype", static_cast<int>(root->mediaType));
  } else if (key == "campaign") {
    root->mediaCampain = value;
    engine::prefs::SetString("mem_mediacampain", value);
  }
}

}  // namespace

void AppsFlyerHelperScript::Describe(engine::Fields& fields) {
  fields("isDebug", isDebug)("getConversionData", getConversionData)("isLogCon", isLogCon);
}

void AppsFlyerHelperScript::OnStart() {
  if (Instance() != this) return;
  InstallAttribution::Get().StartAdRevenue();
  // The listener is null unless getConversionData is set, so with its default of false no
  // conversion callbacks are asked for.
  InstallAttribution::Get().Start(
      {"", devKey.Get(), appID.Get(), isDebug, {getConversionData ? this : nullptr, *this}});
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
  engine::Json copy = engine::Json::Object();
  for (const auto& [key, value] : InstallAttribution::Get().CallbackStringToDictionary(conversionData)) {
    Remember(key, value);
    if (isLogCon >= 1) engine::LogInfo("vormsdk: conversion {}={}", key, value);
    copy.Set(key, value);
  }
  // The count drops after the loop has tested it. With isLogCon at 2, two answers are logged and
  // copied to the event log, and a third is still remembered but not copied.
  if (isLogCon < 1) return;
  --isLogCon;
  Myapi::LogEventApi::Instance().LogEvent(Myapi::MyEventLog::AdsMaxConversionData, copy.Dump());
}

void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
  InstallAttribution::Get().Log("onConversionDataFail", error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
  InstallAttribution::Get().Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
  InstallAttribution::Get().Log("onAppOpenAttributionFailure", error);
}

// The value travels as the caller's text; nothing here parses, rounds or converts it.
void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value, const std::string& currency) {
  logEvent("af_purchase", {{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}});
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const engine::TextPairs& parameters) {
  InstallAttribution::Get().SendEvent(eventName, parameters);
}

}  // namespace vormeg::sdk
