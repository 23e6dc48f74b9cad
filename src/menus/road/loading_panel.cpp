/*
 * Animates a loading caption until the panel is hidden, by its caller or by a timed call.
 */
#include "menus/road/loading_panel.h"

#include "foundation/text/ui_extensions.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<LoadingPanel>();

constexpr std::string_view kCloseCall = "Close";
constexpr float kDotSeconds = 0.15f;
constexpr std::size_t kMostDots = 3;

}  // namespace

void LoadingPanel::Init() {
  // A reused panel would otherwise be closed by the earlier timer, or have two loops writing its
  // text.
  CancelCall(kCloseCall);
  StopRoutines();
  StartRoutine(RunDots());
}

void LoadingPanel::Initialized(float duration) {
  Init();
  CallLater(kCloseCall, duration, [this] { OnCloseClick(); });
}

engine::Routine LoadingPanel::RunDots() {
  // Runs through 0, 1, 2 and 3 dots and starts again, one round taking 0.6 seconds.
  for (std::size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
    sdk::UIExtensions::SetText(loadingText, "Loading_with_dot", sdk::StateCapText::None, sdk::FormatText::F_String,
                               std::string(dots, '.'));
    co_await engine::Seconds(kDotSeconds);
  }
}

void LoadingPanel::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("loadingText", loadingText);
}

}  // namespace quillmar
