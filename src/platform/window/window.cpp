/*
 * Opens a window, visible or hidden, draws the scene into it and passes on its events. State owns
 * the SDL objects and the picture's area within the output; Measure sets that area, and Draw,
 * ToCanvas and Capture depend on it, so it runs on opening and after each change of size.
 * PollEvents handles quitting, low memory, size and minimising itself, then hands each event to
 * the input. The static functions reach the current window through `opened`.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <charconv>

#include "platform/draw/camera.h"
#include "platform/draw/raster/renderer.h"
#include "platform/draw/raster/surface.h"
#include "platform/draw/scene_drawing.h"
#include "platform/scene/scene.h"
#include "platform/window/device_input.h"
#include "platform/window/leaving.h"

namespace engine {
namespace {

constexpr float kNarrowest = 4.f / 3, kWidest = 1720 / kCanvasHeight;
constexpr PixelSize kSmallestWindow{480, 270};
constexpr int kShortestSide = 16, kLongestSide = 8192;
constexpr float kIconPixels = 128;

// Passes the pointer through, so that SDL calls which give null on failure can be checked inside
// an initialiser list.
template <class T>
T* Checked(T* made, std::string_view what) {
  if (!made) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
  return made;
}

/// Keeps the video system running.
struct Video {
  explicit Video(bool headless) {
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // the environment still wins
    // A headless window does not need its events polled, so a Ctrl+C turned into SDL_QUIT could go
    // unheard. With the handlers off, the signal ends the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, headless ? "1" : "0");
    // DeviceInput forwards fingers itself; simulated mouse events would make every tap count
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
      throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    // Left to itself, the library falls back on a driver that shows nothing.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen")
      throw std::runtime_error("cannot open a window: there is no display");
  }
  Video(const Video&) = delete;
  // SDL counts the starts of a subsystem, so video ends with the last user.
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* OpenWindow(const Window::Options& options) {
  Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  return Checked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.size.width, options.size.height, flags),
                 "open a window");
}

}  // namespace

std::optional<PixelSize> PixelSize::Parse(std::string_view text) {
  const auto side = [](std::string_view digits) {
    int pixels = 0;
    const char* end = digits.data() + digits.size();
    // Every character must be a digit of the number: "720x2" fails at its x. Empty or too large
    // input leaves pixels at 0, which is below the shortest side and so stands for failure.
    const bool whole = std::from_chars(digits.data(), end, pixels).ptr == end;
    return whole && pixels >= kShortestSide && pixels <= kLongestSide ? pixels : 0;
  };
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const PixelSize size{side(text.substr(0, cross)), side(text.substr(cross + 1))};
  return size.width && size.height ? std::optional(size) : std::nullopt;
}

Vec2 PixelSize::CanvasSize() const { return {kCanvasHeight * width / height, kCanvasHeight}; }

// The input's callback holds `this`, so a State must stay at one address; Window keeps it behind a
// pointer.
struct Window::State {
  explicit State(const Options& options)
      : headless(options.headless),
        video(headless),
        window(OpenWindow(options), SDL_DestroyWindow),
        device(Checked(SDL_CreateRenderer(window.get(), -1, headless ? 0 : SDL_RENDERER_PRESENTVSYNC), "draw"),
               SDL_DestroyRenderer),
        renderer(*device),
        input(*window, [this](Vec2 fraction) { return ToCanvas(fraction); }) {}

  void Measure() {
    SDL_GetRendererOutputSize(device.get(), &output.width, &output.height);
    // An output without area would make the divisions in CanvasSize and ToCanvas divide by zero.
    if (output.width <= 0 || output.height <= 0) output = kSmallestWindow;
    PixelSize used = output;
    if (!headless) {
      used.width = std::min(output.width, RoundToInt(output.height * kWidest));
      // An output of 1000 x 1000 is too narrow: the height becomes 1000 / (4 / 3) = 750, and the
      // area starts at y 125, with a bar above and below.
      used.height = std::min(output.height, RoundToInt(std::ceil(output.width / kNarrowest)));
    }
    area = {(output.width - used.width) / 2, (output.height - used.height) / 2, used.width, used.height};
    SetScreenSize(used.CanvasSize());
  }

  float PixelScale() const { return area.h / kCanvasHeight; }

  Vec2 ToCanvas(Vec2 fraction) const {
    // The canvas counts y upwards from the bottom of the picture, the window downwards from its
    // top. In the 1000 x 1000 example, the middle gives 125 + 750 - 500 = 375 pixels, half the
    // canvas height. Points on the bars land outside the canvas.
    return Vec2{fraction.x * output.width - area.x, area.y + area.h - fraction.y * output.height} / PixelScale();
  }

  void Draw() {
    DrawScene(list, PixelScale());
    drawCalls = renderer.Submit(list, area);
  }

  void SetMinimized(bool value) {
    // Restoring and maximising may both be reported; only a real change reaches the scene.
    if (std::exchange(minimized, value) != value) Scene::SetApplicationPaused(value);
  }

  bool headless;
  // Members are built in this order and destroyed in reverse: video must outlive the window, the
  // window its device, and the device the renderer.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device;
  Renderer renderer;
  DeviceInput input;
  DrawList list;
  PixelSize output;
  SDL_Rect area{};
  bool minimized = false;
  int drawCalls = 0;
};

Window::Window(const Options& options) : state(std::make_unique<State>(options)) {
  if (!options.headless) SDL_SetWindowMinimumSize(state->window.get(), kSmallestWindow.width, kSmallestWindow.height);
  if (options.icon) {
    const Bitmap icon = options.icon.ToBitmap(kIconPixels / options.icon.size().y);
    SDL_SetWindowIcon(state->window.get(), ViewOf(icon).get());
  }
  state->Measure();
  // Set last, so that a constructor that throws leaves no pointer to a dead window.
  opened = this;
}

Window::~Window() { opened = nullptr; }

Bitmap Window::CaptureScreen() {
  if (opened) return opened->Capture();
  // The temporary window counts as the open one until the end of this statement.
  return Window({.size = {RoundToInt(ScreenSize().x), RoundToInt(ScreenSize().y)}, .headless = true}).Capture();
}

Event<>& Window::LowMemory() {
  static Event<> event;
  return event;
}

void Window::UnloadUnusedPictures() {
  if (opened) opened->state->renderer.DropUnusedTextures();
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) leaving::Ask();
    if (event.type == SDL_APP_LOWMEMORY) LowMemory().Raise();
    if (event.type == SDL_WINDOWEVENT) {
      const Uint8 what = event.window.event;
      if (what == SDL_WINDOWEVENT_SIZE_CHANGED) state->Measure();
      if (what == SDL_WINDOWEVENT_MINIMIZED) state->SetMinimized(true);
      if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED) state->SetMinimized(false);
    }
    state->input.Forward(event);
  }
}

void Window::RequestClose() { leaving::Ask(); }

bool Window::minimized() const { return state->minimized; }
int Window::drawCalls() const { return state->drawCalls; }

void Window::Show() {
  state->Draw();
  SDL_RenderPresent(state->device.get());
}

Bitmap Window::Capture() {
  // Drawn anew, because SDL does not keep the picture's contents after presenting it.
  state->Draw();
  Bitmap picture(state->area.w, state->area.h);
  if (SDL_RenderReadPixels(state->device.get(), &state->area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           picture.width * static_cast<int>(sizeof(Pixel))) != 0)
    throw std::runtime_error(fmt::format("cannot read the picture: {}", SDL_GetError()));
  // Blending may leave any alpha behind, but a screenshot is opaque.
  for (Pixel& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

}  // namespace engine
