/*
 * Sends web requests and answers them through callbacks, with files in the cache folder as an
 * optional shortcut. The public request methods differ in the body they build and meet in Send,
 * which picks a cached answer or a real exchange. Each path runs as a routine, so the caller does
 * not wait for the answer. getTimeOnline stands apart and uses neither the cache nor a timeout
 * argument.
 */
#include "foundation/web/api_manager.h"

#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "platform/storage/files.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace Myapi {
namespace {

const bool kRegistered = engine::Register<ApiManager>();

// Counted in characters, both for a body and, in saveCache, for an address.
constexpr int kShortestCached = 6;
constexpr float kCachedReplySeconds = 0.2f;

bool IsWorthCaching(const std::string& text) { return engine::CharacterCount(text) >= kShortestCached; }

// DownLoadUtil::downloadText without a path names its file in the same way, so for one address the
// two share a file.
std::string CachePath(const std::string& url) {
  return sdk::DownLoadUtil::pathCache() + "/" + sdk::ImageLoader::url2nameData(url, sdk::DownLoadUtil::kText);
}

// The parameters are taken by value because the routine outlives the call that starts it; a
// reference could dangle by the time it resumes.
engine::Routine AnswerFromCache(std::string body, ApiManager::Result result) {
  co_await engine::Seconds(kCachedReplySeconds);
  engine::Call(result, true, body);
}

// The wait puts the callback after postRequest has returned, as with a request that was really
// sent.
engine::Routine AnswerWithFailure(std::string error, ApiManager::Result result) {
  co_await engine::NextFrame();
  engine::Call(result, false, error);
}

engine::Routine Exchange(engine::WebRequest request, ApiManager::Result result, bool isCache) {
  const engine::WebCall call(request);
  while (!call.done()) co_await engine::NextFrame();
  const engine::WebReply& reply = call.reply();
  engine::Call(result, reply.ok, reply.ok ? reply.body : reply.error);
  // Saved after the callback, which therefore still finds the earlier cache entry if it asks for
  // one.
  if (reply.ok && isCache) ApiManager::saveCache(request.url, reply.body);
}

engine::Routine AskTime(std::function<void(bool, std::int64_t)> result) {
  const engine::WebCall call(engine::WebRequest::Get(engine::web::TimePageAddress()));
  while (!call.done()) co_await engine::NextFrame();
  // A failed reply, like a date that does not parse, leaves this empty and ends in (false, -1).
  // HTTP dates hold whole seconds, so a good answer is a multiple of 1000.
  const auto time = call.reply().ok ? engine::DateTime::ParseHttp(call.reply().Header("date")) : std::nullopt;
  engine::Call(result, time.has_value(), time ? time->UnixMilliseconds() : -1);
}

}  // namespace

void ApiManager::getRequest(const std::string& urlget, Result result, int timeout, bool isgetCache, bool isCache) {
  Send(engine::WebRequest::Get(urlget), std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& urlpost, Result result, int timeout, bool isgetCache, bool isCache) {
  // The empty string selects the text overload, so this goes out as a POST with an empty text.
  postRequest(urlpost, std::string(), std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& urlpost, const std::string& data, Result result, int timeout,
                             bool isgetCache, bool isCache) {
  Send(engine::WebRequest::PostText(urlpost, data), std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& urlpost, const Bytes& bytes, Result result, int timeout,
                             bool isgetCache, bool isCache) {
  Send(engine::WebRequest::PostRaw(urlpost, std::string(bytes.begin(), bytes.end()), "application/json"),
       std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::postRequest(const std::string& urlpost, const Form& field, const Form& dicfiles, Result result,
                             int timeout, bool isgetCache, bool isCache) {
  std::vector<engine::FormField> fields;
  for (const auto& [name, value] : field) fields.push_back({name, value});
  try {
    // Files are read whole before anything is sent, so one unreadable file stops the entire
    // request.
    for (const auto& [name, path] : dicfiles)
      fields.push_back({name, engine::files::Read(path), engine::files::NameOf(path)});
  } catch (const std::runtime_error& error) {
    // Reported through the callback and not thrown, so callers handle this like a failed exchange.
    // `result` is still intact here, as the Send below has not been reached.
    StartRoutine(AnswerWithFailure(error.what(), std::move(result)));
    return;
  }
  Send(engine::WebRequest::PostForm(urlpost, std::move(fields)), std::move(result), timeout, isgetCache, isCache);
}

void ApiManager::getTimeOnline(std::function<void(bool, std::int64_t)> result) {
  StartRoutine(AskTime(std::move(result)));
}

void ApiManager::Send(engine::WebRequest request, Result result, int timeout, bool isgetCache, bool isCache) {
  // The cache is asked only while the network is reachable. A text under six characters, the empty
  // one included, counts as a miss and leads to the server.
  std::string cached = isgetCache && engine::web::IsReachable() ? getCache(request.url) : std::string();
  if (IsWorthCaching(cached)) {
    StartRoutine(AnswerFromCache(std::move(cached), std::move(result)));
  } else {
    request.timeoutSeconds = static_cast<float>(timeout);
    StartRoutine(Exchange(std::move(request), std::move(result), isCache));
  }
}

// A read error is logged and then looks the same as an absent entry, so Send goes on to the
// server.
std::string ApiManager::getCache(const std::string& url) {
  try {
    if (engine::files::Exists(CachePath(url))) return engine::files::Read(CachePath(url));
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ApiManager-getCache err={}", error.what());
  }
  return {};
}

void ApiManager::saveCache(const std::string& url, const std::string& dataurl) {
  // Very short bodies are not written, since Send would pass over them on reading anyway.
  if (!IsWorthCaching(url) || !IsWorthCaching(dataurl)) return;
  sdk::DownLoadUtil::checkDirecCache();
  try {
    engine::files::Write(CachePath(url), dataurl);
  } catch (const std::runtime_error& error) {
    engine::LogWarning("vormsdk: ApiManager-saveCache err={}", error.what());
  }
}

}  // namespace Myapi
