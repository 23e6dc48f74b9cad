/*
 * Answers web requests from packaged files, from the device's clock or over the network, and
 * delivers the replies from Poll. Making a WebCall either stores a reply known at once or starts a
 * Transfer; both kinds join openCalls. Poll pumps the transfers, hands over the calls that have
 * ended and drops them from the list. The list holds weak pointers, so a WebCall destroyed before
 * delivery takes its request with it.
 */
#include "platform/net/web.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/net/transfer.h"
#include "platform/net/url.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"

namespace engine {

struct WebCall::State {
  bool Waiting() const { return transfer && !transfer->ended(); }

  std::optional<web::Transfer> transfer;  ///< None when the reply was known without asking anyone.
  WebReply reply;
  Callback onDone;
  bool done = false;
};

namespace {

const Setting<bool> kReachable{"web.reachable", "Whether the device counts as online."};
const Setting<std::string> kTimeService{"web.timeService",
                                        "Address of the public time service. Empty: the device's time."};
const Setting<std::string> kTimePage{"web.timePage",
                                     "A page whose date header tells the time. Empty: the device's time."};

// Initializing this constant is what hooks Poll into the frame; its value is not read here.
const bool kHooked = Scene::AtStage(Stage::kReplies, web::Poll);

constexpr std::string_view kFormType = "application/x-www-form-urlencoded";
constexpr std::string_view kDeviceTimePath = "/device-time";
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;
constexpr int kPumpMilliseconds = 50;

/// In the order they were made, which is the order of delivery within a frame.
std::vector<std::weak_ptr<WebCall::State>> openCalls;

// Carries the time in both the body and the date header, so it can stand in for the time service
// and for the time page.
WebReply DeviceTimeReply() {
  const DateTime now = wall_clock::UtcNow();
  return {.ok = true,
          .status = kStatusOk,
          .body = fmt::format(R"({{"dateTime":"{}"}})", now.ToString()),
          .headers = {{"date", now.ToHttpString()}}};
}

WebReply PackagedReply(const std::string& path) {
  if (path.starts_with(kDeviceTimePath)) return DeviceTimeReply();
  // The path starts with a slash, so "/a.json" is looked up as "Web/a.json".
  const std::optional<std::string> file = FindContent("Web" + path);
  if (Contains(path, "..") || !file || !files::Exists(*file)) {
    return {.status = kStatusNotFound, .error = fmt::format("HTTP status {}", kStatusNotFound)};
  }
  return {.ok = true, .status = kStatusOk, .body = files::Read(*file)};
}

std::optional<WebReply> ReplyWithoutNetwork(const WebRequest& request) {
  const std::optional<Url> url = Url::Parse(request.url);
  if (!url) return WebReply{.error = "Not an http or https address"};
  // Comes before the reachability test, so packaged addresses answer offline too.
  if (url->host == web::kPackagedHost) return PackagedReply(url->path);
  if (!web::IsReachable()) return WebReply{.error = "The device is offline"};
  return std::nullopt;
}

bool AnyWaiting() {
  return std::ranges::any_of(openCalls, [](const auto& entry) {
    const auto call = entry.lock();
    return call && call->Waiting();
  });
}

void Deliver(WebCall::State& call) {
  // The reply is taken first, since the reset destroys the transfer and all it holds.
  if (call.transfer) call.reply = call.transfer->TakeReply();
  call.transfer.reset();
  // Set before the handler runs, so that the handler sees the call as done.
  call.done = true;
  Guarded("web reply", [&call] { Call(call.onDone, call.reply); });
}

std::string OrDeviceTime(const std::string& address) {
  return address.empty() ? fmt::format("https://{}{}", web::kPackagedHost, kDeviceTimePath) : address;
}

}  // namespace

WebRequest WebRequest::Get(std::string url) { return {.url = std::move(url)}; }

WebRequest WebRequest::PostText(std::string url, std::string_view text) {
  // The whole text is escaped: "a=b" is sent as "a%3Db".
  return PostRaw(std::move(url), UrlEscape(text), std::string(kFormType));
}

WebRequest WebRequest::PostRaw(std::string url, std::string bytes, std::string contentType) {
  return {.url = std::move(url),
          .post = true,
          .headers = {{"Content-Type", std::move(contentType)}},
          .body = std::move(bytes)};
}

WebRequest WebRequest::PostForm(std::string url, std::vector<FormField> fields) {
  // One file name makes the whole form multipart, and libcurl then writes its content type.
  // Otherwise the fields "a" = "1 2" and "b" = "x&y" become "a=1%202&b=x%26y".
  if (std::ranges::any_of(fields, [](const FormField& field) { return !field.fileName.empty(); })) {
    return {.url = std::move(url), .post = true, .multipart = std::move(fields)};
  }
  std::vector<std::string> pairs;
  for (const FormField& field : fields) pairs.push_back(UrlEscape(field.name) + "=" + UrlEscape(field.content));
  return PostRaw(std::move(url), Join(pairs, "&"), std::string(kFormType));
}

std::string WebReply::Header(std::string_view name) const {
  // Transfer::OnHeader stores names in lower case, so the lookup must match.
  const auto header = headers.find(ToLower(name));
  return header == headers.end() ? std::string() : header->second;
}

WebCall::WebCall(WebRequest request, Callback onDone) : state(std::make_shared<State>()) {
  state->onDone = std::move(onDone);
  if (std::optional<WebReply> known = ReplyWithoutNetwork(request)) {
    state->reply = std::move(*known);
  } else {
    state->transfer.emplace(request);
  }
  // Known replies wait here too, so the handler does not run inside the constructor.
  openCalls.push_back(state);
}

bool WebCall::done() const { return state->done; }
const WebReply& WebCall::reply() const { return state->reply; }

namespace web {

void Poll() {
  if (AnyWaiting()) Transfer::Pump(0);
  // Handlers may make and cancel calls; the new ones wait for the next frame.
  for (const auto& entry : std::vector(openCalls)) {
    // The locked pointer keeps the state alive even if the handler destroys its own WebCall.
    if (const auto call = entry.lock(); call && !call->done && !call->Waiting()) Deliver(*call);
  }
  std::erase_if(openCalls, [](const auto& entry) { return entry.expired() || entry.lock()->done; });
}

// Handlers do not run in here, so they cannot add calls, and the loop ends by the last time limit.
void FinishOpenRequests() {
  while (AnyWaiting()) Transfer::Pump(kPumpMilliseconds);
}

bool IsReachable() { return kReachable.Get(); }
std::string TimeServiceAddress() { return OrDeviceTime(kTimeService.Get()); }
std::string TimePageAddress() { return OrDeviceTime(kTimePage.Get()); }

}  // namespace web
}  // namespace engine
