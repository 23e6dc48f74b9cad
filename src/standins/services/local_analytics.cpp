/*
 * Records analytics events and serves a remote configuration from a local JSON document. Fetch
 * reads the document into one set, Activate copies that set over the active one, and the getters
 * read the active set, so fetched values stay out of sight until activation. Answers are handed
 * over through Later.
 */
#include "standins/services/local_analytics.h"

#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

using engine::Json;

const bool kRegistered = engine::Register<LocalAnalytics, LocalRemoteConfig>();
const bool kChecked = engine::RegisterContentCheck("RemoteConfig/*", engine::ReadContentJson);
const engine::Setting<bool> kIsAvailable{"analytics.available", "Whether the analytics stand-in starts."};
const engine::Setting<std::string> kDocument{"analytics.remoteConfig",
                                             "The document under content/RemoteConfig/ that the stand-in serves."};

// A file in the data folder wins over the packaged document. With neither, the empty object makes
// the fetch succeed with no keys.
std::string DocumentText() {
  const std::string own = engine::data_folder::PathOf("remote_config.json");
  if (engine::files::Exists(own)) return engine::files::Read(own);
  const std::string packaged = "RemoteConfig/" + kDocument.Get() + ".json";
  return engine::FindContent(packaged) ? engine::ReadContent(packaged) : "{}";
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(int status)> answer) {
  // The setting is read when the answer runs, not when the check is asked for.
  Later([answer] { answer(kIsAvailable.Get() ? kAvailable : kUnavailableOther); });
}

void LocalAnalytics::SetPushHandlers(PushHandlers handlers) {
  push = std::move(handlers);
  // The token goes to the handlers held when the call runs, so handlers set in the meantime
  // receive it.
  if (push.onToken) Later([this] { engine::Call(push.onToken, "local-push-token"); });
}

void LocalAnalytics::LogEvent(std::string_view name, const Json& parameters) { Record("analytics", name, parameters); }
void LocalAnalytics::CustomEvent(std::string_view name, const Json& parameters) { Record("engine", name, parameters); }

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Record("user_property", name, Json::Object({{"value", value}}));
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchInfo&)> done) {
  Later([this, done] { done(ReadDocument()); });
}

engine::RemoteConfig::FetchInfo LocalRemoteConfig::ReadDocument() {
  try {
    // If reading or parsing throws, the assignment does not happen, and the set from an earlier
    // fetch remains for Activate.
    fetched = Json::Object(Json::Parse(DocumentText()).members());
    return {.status = FetchStatus::kSuccess, .fetchTime = engine::wall_clock::UnixMilliseconds()};
  } catch (const std::runtime_error& error) {
    engine::LogWarning("the remote configuration cannot be read: {}", error.what());
    return {.end = TaskEnd::kFaulted, .status = FetchStatus::kFailure, .reason = FailureReason::kError};
  }
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
  Later([this, done] {
    active = fetched;
    done();
  });
}

std::string LocalRemoteConfig::Text(std::string_view key) const {
  const Json& value = active[key];
  if (value.IsNull()) return "";
  // Text comes back without quotes and other values as JSON, so both 5 and "5" read as 5. Integer
  // relies on this to accept a number in either form.
  return value.IsText() ? value.AsText() : value.Dump();
}

std::int64_t LocalRemoteConfig::Integer(std::string_view key) const {
  // A key without a readable integer throws instead of giving a default, so callers must be ready
  // for std::invalid_argument.
  if (const auto number = engine::ParseLong(Text(key))) return *number;
  throw std::invalid_argument(std::string(key) + " is no integer");
}

}  // namespace quillmar
