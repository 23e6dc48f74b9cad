/*
 * Animates the search text and hides the popup once its random wait is over and
 * `isGettingOpponent` has been cleared. `Initialize` sets up both conditions, and `OnFrame` runs
 * the timers down.
 */
#include "menus/ranked/popup_match_finding.h"

#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupMatchFinding>();

constexpr int kLeastWaitSeconds = 3, kMostWaitSeconds = 5;
constexpr float kFirstDotSeconds = 0.45f, kDotSeconds = 0.5f;
constexpr std::size_t kMostDots = 4;

}  // namespace

void PopupMatchFinding::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("txtDots", txtDots)("btnClose", btnClose);
}

void PopupMatchFinding::OnStart() {
  btnClose->onClick.Subscribe(this, [this] { Close(); });
}

void PopupMatchFinding::Initialize() {
  isGettingOpponent = true;
  // The upper bound is exclusive, hence the + 1: the wait is 3, 4 or 5 whole seconds.
  waitingTime = static_cast<float>(engine::Random::Range(kLeastWaitSeconds, kMostWaitSeconds + 1));
  delayTimeSetDots = kFirstDotSeconds;
  txtDots->SetText(".");
}

void PopupMatchFinding::OnFrame() {
  waitingTime -= engine::Time::Delta();
  delayTimeSetDots -= engine::Time::Delta();
  SetDots();
  if (isShowed() && !isGettingOpponent && waitingTime < 0) ShowMatchMaking();
}

void PopupMatchFinding::SetDots() {
  if (delayTimeSetDots > 0) return;
  // One dot grows to four, then the text starts again at one.
  txtDots->SetText(txtDots->text().size() < kMostDots ? txtDots->text() + "." : ".");
  delayTimeSetDots = kDotSeconds;
}

}  // namespace quillmar
