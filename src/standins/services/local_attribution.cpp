/*
 * Records the calls of two attribution services, kept apart by the first argument of each Record
 * call. Event parameters become one JSON object through With. Starting the install service also
 * sends its listener the conversion text from the settings, which CallbackStringToDictionary can
 * turn into name and value pairs.
 */
#include "standins/services/local_attribution.h"

#include "platform/core/log.h"
#include "platform/storage/settings.h"

namespace quillmar {
namespace {

using engine::Json;
using engine::TextPairs;

const bool kRegistered = engine::Register<LocalAttribution>();
const engine::Setting<std::string> kConversion{
    "attribution.conversion", "The JSON text by which the stand-in tells where the install came from."};

constexpr const char *kFirst = "token_attribution", *kSecond = "install_attribution";

// The leading members go in first and keep their own types, while the pairs are added as text. A
// revenue of 0.5 given as a leading member stays a number, but a pair holding "0.5" stays a text.
Json With(const TextPairs& pairs, std::vector<Json::Member> leading = {}) {
  Json object = Json::Object(std::move(leading));
  for (const auto& [name, value] : pairs) object.Set(name, value);
  return object;
}

}  // namespace

// The two Start methods differ in their Config type alone, which picks the service. This one
// records the environment and nothing else of the configuration.
void LocalAttribution::Start(const TokenAttribution::Config& config) {
  Record(kFirst, "start", Json::Object({{"environment", config.environment}}));
}

void LocalAttribution::SetPaused(bool paused) { Record(kFirst, paused ? "pause" : "resume", Json::Object()); }

void LocalAttribution::TrackEvent(const std::string& token, const TextPairs& partnerParameters) {
  // The event's token takes the place of a name in the record.
  Record(kFirst, token, With(partnerParameters));
}

void LocalAttribution::StartAdRevenue() { Record(kSecond, "start_ad_revenue", Json::Object()); }

void LocalAttribution::Start(const InstallAttribution::Config& config) {
  Record(kSecond, "start", Json::Object());
  // The listener is copied into the callback because config is a reference that may be gone by the
  // time the callback runs. The conversion text is read from the setting at that later moment.
  Later([listener = config.listener] {
    if (listener) listener->onConversionDataSuccess(kConversion.Get());
  });
}

void LocalAttribution::SendEvent(const std::string& name, const TextPairs& parameters) {
  Record(kSecond, name, With(parameters));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  Record(kSecond, "ad_revenue",
         With(revenue.extra, {{"network", revenue.network},
                              {"kind", static_cast<int>(revenue.kind)},
                              {"revenue", revenue.revenue},
                              {"currency", revenue.currency}}));
}

void LocalAttribution::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                    const TextPairs& parameters) {
  Record(kSecond, "promotion_impression", With(parameters, {{"app", appId}, {"campaign", campaign}}));
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const TextPairs& parameters) {
  Record(kSecond, "promotion_click", With(parameters, {{"app", appId}, {"campaign", campaign}}));
}

// Text values are taken as they are and others as JSON: {"a":"x","n":5} gives a with x and n with
// 5, and a nested object stays one JSON text. Input that does not parse, or is no object, gives an
// empty list and a warning.
TextPairs LocalAttribution::CallbackStringToDictionary(const std::string& text) {
  const auto object = Json::TryParse(text);
  if (!object || !object->IsObject()) {
    engine::LogWarning("attribution: the conversion data is no JSON object");
    return {};
  }
  TextPairs entries;
  for (const auto& [name, value] : object->members())
    entries.emplace_back(name, value.IsText() ? value.AsText() : value.Dump());
  return entries;
}

void LocalAttribution::Log(const std::string& method, const std::string& text) {
  engine::LogInfo("attribution: {} {}", method, text);
}

}  // namespace quillmar
