/*
 * Checks web calls against servers on this machine, the replies given while offline, and which
 * links are opened. A call goes through two stages: the transfer ends in FinishOpenRequests, and
 * the reply is delivered by the next frame. Fetch takes one call through both and returns its
 * reply.
 */
#include "platform/net/web.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/core/content.h"
#include "platform/net/links.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/text/wall_clock.h"
#include "support/loopback_server.h"
#include "support/silent_server.h"

namespace engine {
namespace {

using testing_support::LoopbackServer;

WebReply Fetch(const std::string& url) {
  const WebCall call(WebRequest::Get(url));
  web::FinishOpenRequests();
  // Even a finished transfer leaves the call open until a frame runs, so a reply does not arrive
  // in the middle of other code.
  EXPECT_FALSE(call.done());
  Scene::RunFrame();
  EXPECT_TRUE(call.done());
  return call.reply();
}

TEST(Web, FollowsRedirectsButNeverToFiles) {
  LoopbackServer server;
  server.On("/old", {.status = 302, .headers = {{"Location", "/new"}}});
  server.On("/new", {.body = "here", .headers = {{"X-Mood", "fine"}}});
  server.On("/trap", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
  const WebReply reply = Fetch(server.Url("/old"));
  EXPECT_EQ(reply.body, "here");
  EXPECT_EQ(reply.Header("x-MOOD"), "fine");
  // Headers of the redirect itself do not show in the final reply.
  EXPECT_EQ(reply.Header("location"), "");
  for (const std::string& url : std::vector<std::string>{server.Url("/trap"), "file:///etc/passwd", "", "/api"}) {
    EXPECT_FALSE(Fetch(url).ok) << url;
  }
}

TEST(Web, RefusesAnOverlongReply) {
  LoopbackServer server;
  // One byte over the limit is enough to fail, and the body is then dropped whole, not cut to
  // size.
  server.On("/", {.body = std::string(web::kMaxReplyBytes + 1, 'x')});
  const WebReply reply = Fetch(server.Url("/"));
  EXPECT_FALSE(reply.ok);
  EXPECT_TRUE(reply.body.empty());
}

TEST(Web, AServerThatNeverAnswersIsLeftByTheTimeLimit) {
  using Clock = std::chrono::steady_clock;
  const testing_support::SilentServer server;
  // Only FinishOpenRequests is timed, as it blocks until the limit has passed.
  const auto waitFor = [&](float limit) {
    WebRequest request = WebRequest::Get(server.Url() + "/");
    request.timeoutSeconds = limit;
    const WebCall call(request);
    const Clock::time_point start = Clock::now();
    web::FinishOpenRequests();
    const std::chrono::duration<float> waited = Clock::now() - start;
    Scene::RunFrame();
    EXPECT_TRUE(call.done());
    EXPECT_FALSE(call.reply().ok);
    return waited.count();
  };
  EXPECT_NEAR(waitFor(0.5f), 0.5f, 0.3f);
  EXPECT_NEAR(waitFor(0), web::kDefaultTimeoutSeconds, 0.5f);  // none named
  // Both requests got as far as a connection, so the waits were for an answer.
  EXPECT_EQ(server.Accepted(), 2);
}

TEST(Web, AHandlerMayCancelOtherCalls) {
  // Declared before the first call, so that it outlives the handler that refers to it. The first
  // handler destroys the second call before its turn, and the second handler must then not run.
  std::optional<WebCall> second;
  const WebCall first(WebRequest::Get(""), [&](const WebReply&) { second.reset(); });
  second.emplace(WebRequest::Get(""), [](const WebReply&) { FAIL(); });
  Scene::RunFrame();
  EXPECT_TRUE(first.done());
}

TEST(Web, OfflineOnlyThePackagedHostAnswers) {
  LoopbackServer server;
  server.On("/", {});
  settings::Set("web.reachable", false);
  files::CreateFolder(data_folder::PathOf("Web"));
  files::Write(data_folder::PathOf("Web/a.txt"), "packed");
  AddContentRoot(data_folder::Path());
  wall_clock::Set(DateTime(2026, 3, 2, 9));

  EXPECT_FALSE(Fetch(server.Url("/")).ok);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_EQ(Fetch("https://packaged.invalid/a.txt?v=2").body, "packed");
  // Climbing out of the Web folder gives 404, whether the dots are plain or percent-encoded, and
  // so does the bare folder.
  for (const std::string path : {"/../settings.json", "/%2e%2e/settings.json", "/", "/none"}) {
    EXPECT_EQ(Fetch("https://packaged.invalid" + path).status, 404) << path;
  }
  EXPECT_EQ(Fetch(web::TimeServiceAddress() + "/api/Time?zone=UTC").body, R"({"dateTime":"2026-03-02T09:00:00"})");
  EXPECT_EQ(Fetch(web::TimePageAddress()).Header("date"), "Mon, 02 Mar 2026 09:00:00 GMT");
}

TEST(Links, OnlyWebAddressesReachTheBrowser) {
  std::vector<std::string> opened;
  // The comma expression records the address, then returns true to report it as opened.
  SetLinkOpener([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url :
       {"file:///etc/passwd", "--help", "httpx://a.test", "https://a.test/ x", "market://details", ""}) {
    EXPECT_FALSE(OpenLink(url)) << url;
  }
  // Reported as opened, yet the opener does not receive it: the list below holds only the other
  // address.
  EXPECT_TRUE(OpenLink("https://packaged.invalid/ad"));
  EXPECT_TRUE(OpenLink("https://a.test/?q=$(id)"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://a.test/?q=$(id)"});
}

}  // namespace
}  // namespace engine
