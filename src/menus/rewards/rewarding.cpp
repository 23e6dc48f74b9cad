/*
 * Holds two small helpers for the reward menus: a badge refresh and a double-tap filter.
 */
#include "menus/rewards/rewarding.h"

#include "menus/home/main_menu.h"

namespace quillmar {
namespace {

constexpr float kDoubleTapSeconds = 0.35f;
constexpr std::string_view kDoubleTapCall = "DoubleTap";

}  // namespace

void RefreshHomeBadges() {
  if (const auto home = MainMenu::CheckInstance()) home->UpdateNotification();
}

bool IsRepeatedTap(engine::Component& owner) {
  // A refused tap does not extend the wait: of taps at 0, 0.3 and 0.4 seconds, only the second is
  // refused.
  if (owner.IsCallPending(kDoubleTapCall)) return true;
  owner.CallLater(
      kDoubleTapCall, kDoubleTapSeconds, [] {}, engine::Clock::kReal);
  return false;
}

}  // namespace quillmar
