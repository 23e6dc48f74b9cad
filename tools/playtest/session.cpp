/*
 * Drives the game in steps of a sixtieth of a second of game time, however long each step really
 * takes. Waits and input both end in Frame, which advances the clock, runs the scene and raises
 * any error that the log listener has stored. Once the game has closed, Frame does nothing.
 */
#include "playtest/session.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/draw/camera.h"
#include "platform/net/links.h"
#include "platform/net/web.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"
#include "platform/text/wall_clock.h"
#include "platform/window/leaving.h"
#include "playtest/arguments.h"
#include "playtest/battle.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMouse = 0;
constexpr double kExactFrameSeconds = 1.0 / 60;

// Rounds to the nearest frame: 0.25 seconds is 15 frames, and 0.005 is none.
int FramesIn(float seconds) { return RoundToInt(seconds / kExactFrameSeconds); }

}  // namespace

Session::Session(const Options& options) : options(options), chance(options.seed) {
  // Only stores the first error that is not allowed; FailOnLoggedError throws it later. Texts are
  // compared at the moment of logging, so Allow must come before the error.
  SetLogListener([this](LogLevel level, std::string_view line) {
    const auto matches = [line](const std::string& text) { return Contains(line, text); };
    if (level == LogLevel::kError && !loggedError && std::ranges::none_of(allowed, matches)) loggedError = line;
  });
  SetLinkOpener([](const std::string& url) {
    LogInfo("link opened: {}", url);
    return true;
  });
  // Chance, clock and screen size are set before the app is built, so that its construction
  // already sees them.
  Random::Seed(options.seed);
  wall_clock::Set(options.now);
  SetScreenSize(options.size.CanvasSize());
  app.emplace(options.app);
}

// The listener captures this session and must not outlive it.
Session::~Session() { SetLogListener({}); }

void Session::Start() {
  if (std::exchange(hasStarted, true)) return;
  app->Start();
  Frame();
}

void Session::Quit() {
  // The app goes first, so that errors logged while it is torn down are still reported.
  app.reset();
  FailOnLoggedError();
}

void Session::AskToLeave() {
  leaving::Ask();
  Frame();
}

void Session::FailOnLoggedError() {
  if (loggedError) throw Failure("the game logged an error: " + *loggedError);
}

void Session::Frame() {
  if (hasClosed) return;
  wall_clock::Advance(kExactFrameSeconds);
  web::FinishOpenRequests();
  Scene::RunFrame();
  FailOnLoggedError();
  CheckPopulations();
  if (leaving::Decided()) {
    hasClosed = true;
    Quit();
  }
}

void Session::Wait(float seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Session::WaitUntil(float seconds, const std::function<bool()>& condition) {
  // The condition is tested before each frame and once after the last, so zero seconds still tests
  // it once.
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Session::Deliver(InputEvent event) {
  Input::Inject(std::move(event));
  while (Input::HasPending() && !hasClosed) Frame();
}

void Session::Drag(Vec2 from, Vec2 to, float seconds) {
  Deliver(TouchEvent{TouchEvent::Kind::kDown, kMouse, from});
  // A drag gets at least one move even in zero seconds. A tap held for 2 seconds sends 120 moves
  // on the spot.
  const int frames = std::max(FramesIn(seconds), from == to ? 0 : 1);
  for (int i = 1; i <= frames; ++i)
    Deliver(TouchEvent{TouchEvent::Kind::kMove, kMouse, Mix(from, to, static_cast<float>(i) / frames)});
  Deliver(TouchEvent{TouchEvent::Kind::kUp, kMouse, to});
}

void Session::Press(Key key, float seconds) {
  Deliver(KeyEvent{key, true});
  Wait(seconds);
  Deliver(KeyEvent{key, false});
}

void Session::Type(std::string text) { Deliver(TextEvent{std::move(text)}); }

void Session::Shot(const std::string& file) {
  if (!window) window.emplace(Window::Options{.size = options.size, .headless = true});
  // An absolute file name replaces the folder when the two are joined.
  const std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(options.shotFolder) / file);
  files::CreateFolder(path.parent_path());
  files::Write(path, EncodePng(window->Capture()));
  LogInfo("{}: {} draw calls", file, window->drawCalls());
  FailOnLoggedError();
}

Vec2 Session::FromPixel(Vec2 pixel) const {
  return Vec2{pixel.x, options.size.height - pixel.y} * (kCanvasHeight / options.size.height);
}

Vec2 Session::ToPixel(Vec2 point) const {
  return Vec2{point.x, kCanvasHeight - point.y} * (options.size.height / kCanvasHeight);
}

}  // namespace playtest
