/*
 * Runs the web layer against a server on this machine: plain and typed requests, the response
 * cache, online time, the event queue, pictures and downloads. A request call only starts the
 * work; the answers arrive while Settle() finishes open requests and runs frames, and the tests
 * then compare the collected callbacks with what the server received. The count of server requests
 * is how a cache hit is told from a download. Cached answers for pictures and downloads come
 * within the call itself.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "foundation/web/base_api.h"
#include "foundation/web/download_util.h"
#include "foundation/web/image_loader.h"
#include "foundation/web/log_event_api.h"
#include "platform/scene/prefab.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/text/wall_clock.h"
#include "support/loopback_server.h"

namespace Myapi {
namespace {

using engine::Scene;
using engine::data_folder::PathOf;
using sdk::DownLoadUtil;
using sdk::ImageLoader;
using testing::ElementsAre;
using testing::StartsWith;
using testing_support::LoopbackServer;
namespace files = engine::files;

class WebClient : public testing::Test {
 protected:
  // The prefab brings the managers into the scene, among them the ApiManager that api()
  // dereferences unchecked.
  WebClient() { engine::Prefab::Load("Managers/Foundation").Instantiate(); }

  // An answer can start the next request, as in the event queue, so one round is not enough. Each
  // round finishes what is open and gives a frame to what follows from it.
  static void Settle() {
    for (int frame = 0; frame < 30; ++frame) {
      engine::web::FinishOpenRequests();
      Scene::RunFrame();
    }
  }

  // Adds one line for each call, so a callback that runs twice shows up as an extra element. It
  // keeps a pointer to the fixture.
  ApiManager::Result Note() {
    return [this](bool ok, const std::string& text) { results.push_back((ok ? "ok " : "failed ") + text); };
  }

  static ApiManager& api() { return *ApiManager::Instance(); }

  LoopbackServer server;
  std::vector<std::string> results;
};

TEST_F(WebClient, EveryOutcomeEndsInOneLaterCallback) {
  LoopbackServer untrusted(LoopbackServer::Security::UntrustedCertificate);
  untrusted.On("/good", {"secret"});
  server.On("/good", {"fine"});
  server.On("/broken", {.body = "oops", .status = 500});
  // The header promises chunks, but "xyz" is no chunk size, so the answer cannot be parsed.
  server.On("/garbage", {.body = "xyz", .headers = {{"Transfer-Encoding", "chunked"}}});
  const std::pair<std::string, std::string> cases[] = {{server.Url("/good"), "ok fine"},
                                                       {server.Url("/broken"), "failed HTTP status 500"},
                                                       {server.Url("/garbage"), "failed "},
                                                       {untrusted.Url("/good"), "failed SSL peer certificate"},
                                                       {"", "failed "}};
  for (const auto& [url, expected] : cases) {
    results.clear();
    api().getRequest(url, Note());
    // Even the empty address must not fail inside the call: callers may rely on the callback
    // coming later.
    EXPECT_TRUE(results.empty());
    Settle();
    EXPECT_THAT(results, ElementsAre(StartsWith(expected))) << url;
  }
  // The certificate is refused during the handshake, before any request is sent.
  EXPECT_TRUE(untrusted.Requests().empty());
}

TEST_F(WebClient, FramesGoOnUntilTheTimeOutEvenWhilePaused) {
  server.On("/slow", {.delaySeconds = 60});
  // With game time stopped, only a time-out measured in real time can end the request.
  engine::Time::SetScale(0);
  const auto start = std::chrono::steady_clock::now();
  api().getRequest(server.Url("/slow"), Note(), 1);
  while (results.empty()) Scene::RunFrame();
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
  // A request that blocked the main thread would let only a few frames pass in that second.
  EXPECT_GT(engine::Time::Frame(), 1000);
  // Gives a second, late callback the chance to appear before the results are compared.
  Settle();
  EXPECT_THAT(results, ElementsAre(StartsWith("failed Timeout")));
}

TEST_F(WebClient, SendsEachKindOfBody) {
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  files::Write(PathOf("face.png"), std::string("a\0b", 3));
  const std::string url = server.Url("/");
  const auto sent = [this] { return Settle(), server.Requests().back(); };

  api().postRequest(url, {});
  EXPECT_EQ(sent().method, "POST");
  // A text body is percent-encoded, with é as its two UTF-8 bytes, C3 and A9. The byte version
  // below goes out unchanged.
  api().postRequest(url, std::string("{\"a\":1 é}"), {});
  EXPECT_EQ(sent().body, "%7B%22a%22%3A1%20%C3%A9%7D");
  api().postRequest(url, ApiManager::Bytes{'{', '}'}, {});
  EXPECT_EQ(sent().headers.at("content-type"), "application/json");
  EXPECT_EQ(sent().body, "{}");
  // The & inside the value becomes %26 so that it does not start a new field, and an empty value
  // keeps its name.
  api().postRequest(url, {{"a", "1&2"}, {"b", ""}}, {}, Note());
  EXPECT_EQ(sent().body, "a=1%262&b=");
  api().postRequest(url, {{"a", "1"}}, {{"face", PathOf("face.png")}}, Note());
  EXPECT_EQ(sent().fields, (std::map<std::string, std::string>{{"a", "1"}, {"face", std::string("a\0b", 3)}}));
  EXPECT_EQ(sent().fileNames, (std::map<std::string, std::string>{{"face", "face.png"}}));

  results.clear();
  api().postRequest(url, {}, {{"face", PathOf("absent")}}, Note());
  Settle();
  EXPECT_THAT(results, ElementsAre(StartsWith("failed cannot read")));
  // An unreadable file fails the post before anything is sent, so the five posts above remain the
  // total.
  EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(WebClient, TheCacheAnswersLongEnoughBodiesWhileOnline) {
  const auto get = [this](const char* path) {
    api().getRequest(server.Url(path), Note(), 0, true, true);
    Settle();
  };
  server.On("/six", {"123456"});
  server.On("/five", {"12345"});
  for (const char* path : {"/six", "/six", "/five", "/five"}) get(path);
  // /six is asked for once and then cached; /five is too short to be kept and goes out twice: 1 +
  // 2 = 3.
  EXPECT_EQ(server.Requests().size(), 3u);
  // The cache does not replace a connection: /six is stored by now and still fails.
  engine::settings::Set("web.reachable", false);
  get("/six");
  EXPECT_THAT(results, ElementsAre("ok 123456", "ok 123456", "ok 12345", "ok 12345", StartsWith("failed")));
}

TEST_F(WebClient, OnlineTimeIsUtcOrAFailure) {
  // In POSIX notation this zone is seven hours ahead of UTC. Reading the header as local time
  // would shift the result by 25,200,000 ms.
  setenv("TZ", "ICT-7", 1);
  server.On("/dated", {.headers = {{"Date", "Fri, 02 Jan 1970 00:00:01 GMT"}}});
  server.On("/undated", {});
  std::vector<std::pair<bool, std::int64_t>> times;
  for (const char* path : {"/dated", "/undated"}) {
    engine::settings::Set("web.timePage", server.Url(path));
    api().getTimeOnline([&](bool ok, std::int64_t time) { times.emplace_back(ok, time); });
    Settle();
  }
  // One day and one second are 86,401 seconds, given in milliseconds. An answer without a date
  // reports false and -1.
  EXPECT_THAT(times, ElementsAre(std::pair(true, 86'401'000), std::pair(false, -1)));
}

struct Score {
  void Describe(engine::Fields& fields) { fields("points", points); }
  int points = 7;
};

class ScoreApi : public SingleTonApi<ScoreApi, Score> {};

TEST_F(WebClient, TypedRequestsAnswerEachCallbackOnce) {
  ScoreApi& scores = ScoreApi::Instance();
  std::vector<std::int64_t> ids;
  // In turn: a full answer, one without the field, which keeps the default 7, one with the wrong
  // type, and one that is no JSON. The last two give a null score.
  for (const char* body : {R"({"points":3})", R"({"other":1})", R"({"points":"many"})", "<html>"}) {
    server.On("/", {body});
    // 1000 is only the wished number. It is not given out again after its callback has been
    // answered, so later callers get 1001 and up.
    ids.push_back(scores.addQueueCallback(1000, [this](const Score* score) {
      results.push_back(score ? std::to_string(score->points) : "none");
      // An exception from one handler must not stop the requests that follow.
      if (score) throw std::runtime_error("a faulty handler");
    }));
    scores.GetRequest(ids.back(), server.Url("/"));
    Settle();
  }
  EXPECT_THAT(ids, ElementsAre(1000, 1001, 1002, 1003));
  EXPECT_THAT(results, ElementsAre("3", "7", "none", "none"));
}

// Sends the stored events one after another, each only after the one before was accepted. Events
// are dropped unsent when they are both old and often tried; a refusal ends the run and leaves the
// rest in the file.
TEST_F(WebClient, TheEventQueueIsPrunedAndDrainedUntilARefusal) {
  constexpr std::int64_t kDay = engine::TimeSpan::kDay;
  engine::wall_clock::Set(engine::DateTime::FromUnixMilliseconds(40 * kDay));
  server.On("/yes", {R"({"status":1})"});
  // The space makes this a refusal: the answer is compared as text, not read as JSON.
  server.On("/no", {R"({"status": 1})"});
  const auto line = [this](int day, int tries, const char* path) {
    return ObjectLog{day * kDay, server.Url(path), std::to_string(day), tries}.toString() + "\n";
  };
  // On day 40, the event of day 36 with 4 tries goes. Day 10 is older but has 3 tries, and day 39
  // has 10 tries but is one day old, so both stay. The two malformed lines are dropped too.
  files::Write(PathOf("log.dat"), line(10, 3, "/yes") + line(36, 4, "/yes") + "x;s;0;s;u;s;b\n1;s;2\n" +
                                      line(39, 10, "/yes") + line(38, 0, "/no") + line(37, 0, "/yes"));
  LogEventApi::Instance().pushMemLog();
  // The try is counted in the file before the answer is in, so a start that ends in between has
  // still used it up.
  EXPECT_THAT(files::Read(PathOf("log.dat")), StartsWith(line(10, 4, "/yes")));
  LogEventApi::Instance().LogAds(AdsTypeLog::Reward, "spin");
  Settle();
  for (const auto& request : server.Requests()) results.push_back(request.body);
  EXPECT_THAT(results, ElementsAre("10", "39", "38"));
  // The refused event keeps its place with one more try. The one behind it was never sent, so its
  // count stays 0.
  EXPECT_EQ(files::Read(PathOf("log.dat")), line(38, 1, "/no") + line(37, 0, "/yes"));
  // The counter starts at 1, so one advert makes it 2.
  EXPECT_EQ(engine::prefs::GetInt("gameResCountAds"), 2);
}

TEST_F(WebClient, AnEventStaysQueuedWhenTheTransportFails) {
  LoopbackServer untrusted(LoopbackServer::Security::UntrustedCertificate);
  untrusted.On("/", {R"({"status":1})"});
  ObjectLog event = LogEventApi::Instance().saveLog(untrusted.Url("/"), "{}");
  LogEventApi::Instance().pushMemLog();
  Settle();
  event.tryCount = 1;
  EXPECT_EQ(files::Read(PathOf("log.dat")), event.toString() + "\n");
}

TEST_F(WebClient, CacheNamesStayInsideTheFolder) {
  // Base64 of "ab?" is "YWI/"; the slash would name a subfolder, so it becomes an underscore.
  EXPECT_EQ(ImageLoader::url2nameData("ab?.jpeg", 0), "YWI_.jpeg");
  // An ending that is too short, too long or contains a slash is encoded with the rest of the
  // name, and the number picks the ending instead: 0 .txt, 1 .jpg, 2 .dat.
  EXPECT_EQ(ImageLoader::url2nameData("a.b", 0), "YS5i.txt");
  EXPECT_EQ(ImageLoader::url2nameData("a.bcdef", 1), "YS5iY2RlZg==.jpg");
  EXPECT_EQ(ImageLoader::url2nameData("a./bc", 2), "YS4vYmM=.dat");
  // 315 characters make 420 in base64, more than the 255 bytes common file systems allow for a
  // name, so long addresses need a shorter one.
  const std::string longUrl = "https://a.test/" + std::string(300, 'x');
  ApiManager::saveCache(longUrl, "a body");
  EXPECT_EQ(ApiManager::getCache(longUrl), "a body");
}

TEST_F(WebClient, PicturesLoadInOrderPastFailuresAndSpoiledCacheFiles) {
  server.On("/1.png", {engine::EncodePng(engine::Bitmap(1, 1))});
  server.On("/2.png", {"no picture"});
  server.On("/3.png", {engine::EncodePng(engine::Bitmap(3, 1))});
  DownLoadUtil::checkDirecCache();
  // Lies exactly where the loader looks for /3.png, but cannot be decoded, so the picture has to
  // be fetched and the file replaced.
  files::Write(DownLoadUtil::pathCache() + "/" + ImageLoader::url2nameData(server.Url("/3.png"), 1), "spoiled");
  std::vector<float> widths;
  const auto load = [&](const char* path) {
    ImageLoader::LoadImageSprite(server.Url(path), 9, 9,
                                 [&](engine::Sprite sprite) { widths.push_back(sprite.size().x); });
  };
  for (const char* path : {"/1.png", "/2.png", "/3.png"}) load(path);
  Settle();
  // No Settle() follows: the mended cache file answers within the call, and the server still
  // counts three requests.
  load("/3.png");
  EXPECT_THAT(widths, ElementsAre(1, 3, 3));
  EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(WebClient, DownloadsReportTheirStateInOrder) {
  server.On("/list", {"games"});
  std::vector<int> states;
  const auto note = [&](int state) { states.push_back(state); };
  DownLoadUtil::downloadText(server.Url("/list"), "", note);
  DownLoadUtil::downloadData(server.Url("/absent"), "", note);
  DownLoadUtil::downloadText(server.Url("/list"), PathOf("no/folder"), note);
  DownLoadUtil::downloadText(server.Url("/list"), PathOf("list.txt"), note);
  Settle();
  DownLoadUtil::downloadText(server.Url("/list"), "", note);
  // 1 is success and -1 failure. The third call fails although the server answers, because the
  // folder "no" is missing; the last is answered from the cache, without a fifth request.
  EXPECT_THAT(states, ElementsAre(1, -1, -1, 1, 1));
  EXPECT_EQ(server.Requests().size(), 4u);
  EXPECT_EQ(files::Read(PathOf("list.txt")), "games");
}

// A download asked for before the data folder went from under this copy, and another copy made it anew, lands in the
// folder that this copy holds, not in theirs.
TEST_F(WebClient, ADownloadLandsInTheFolderThisCopyHolds) {
  server.On("/list", {"games"});
  const std::string folder = PathOf("saves");
  engine::data_folder::Open(folder);
  DownLoadUtil::downloadText(server.Url("/list"), PathOf("list.txt"));
  std::filesystem::rename(folder, folder + "-moved");
  std::filesystem::create_directory(folder);
  const int theirs = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // flock locks belong to the open descriptor, so a separate open() here acts like another
  // process. Taking the lock succeeds because the new folder is not the one held by this copy.
  ASSERT_EQ(flock(theirs, LOCK_EX | LOCK_NB), 0);
  Settle();
  EXPECT_FALSE(files::Exists(folder + "/list.txt"));
  EXPECT_EQ(files::Read(folder + "-moved/list.txt"), "games");
  close(theirs);
}

}  // namespace
}  // namespace Myapi
