#include "flow/hud/progress_timmer.h"

#include <algorithm>
#include <utility>

#include "foundation/text/ui_extensions.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ProgressTimmer>();

}  // namespace

void ProgressTimmer::Reset(float seconds) {
  timeProgress = seconds;
  currentProgress = 0;
}

void ProgressTimmer::UpdateProgress(float seconds) {
  currentProgress = seconds;
  Show(timeProgress - currentProgress);
}

void ProgressTimmer::UpdateProgressReverse(float seconds) {
  currentProgress = seconds;
  Show(currentProgress);
}

void ProgressTimmer::Show(float seconds) {
  const int whole = std::max(static_cast<int>(seconds), 0);
  // Nothing else writes the clock's text, so the same second would show the same words; a missing text is reported.
  if (textTime && std::exchange(shownSeconds, whole) == whole) return;
  sdk::UIExtensions::SetValue(textTime, engine::Format("{0:00}:{1:00}", whole / 60 % 60, whole % 60));
}

void ProgressTimmer::Describe(engine::Fields& fields) { fields("textTime", textTime); }

}  // namespace quillmar
