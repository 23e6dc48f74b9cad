/*
 * Fills the texts of the win and defeat panels. A win's gem count starts at zero and a routine
 * runs it up, one step a frame, while the defeat text is chosen anew each time its panel is
 * enabled.
 */
#include "flow/popups/result_panels.h"

#include "battle/teams/personality.h"
#include "flow/game.h"
#include "flow/levels/level.h"
#include "foundation/text/ui_extensions.h"
#include "platform/core/random.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<WinMenu, DefeatMenu>();

constexpr float kCountDelay = 0.5f;
constexpr float kCountFrames = 35;

}  // namespace

void WinMenu::UpdateGems(int gemReward) {
  ShowGems(0);
  StopRoutines();
  StartRoutine(CountUp(gemReward));
}

// Each step is a 35th of the reward: 70 gems show 2, 4 and so on to 68, and the last line sets 70
// exactly. A reward of 0 skips the loop.
engine::Routine WinMenu::CountUp(int gemReward) {
  co_await engine::RealSeconds(kCountDelay);
  const auto total = static_cast<float>(gemReward);
  for (float counted = total / kCountFrames; counted < total; counted += total / kCountFrames) {
    ShowGems(engine::RoundToInt(counted));
    co_await engine::NextFrame();
  }
  ShowGems(gemReward);
}

void WinMenu::ShowGems(int gems) {
  sdk::UIExtensions::SetValue(gemsText, gems);
  sdk::UIExtensions::SetValue(gemsEndlessText, gems);
}

void WinMenu::Describe(engine::Fields& fields) { fields("gemsText", gemsText)("gemsEndlessText", gemsEndlessText); }

void DefeatMenu::OnEnable() {
  // Cleared first, so no earlier text stays when there is nothing to show.
  description->SetText({});
  const Level* level = Game::instance ? Game::instance->level.get() : nullptr;
  if (!level) return;
  if (!CampaignData::IsInTournamentMode()) return sdk::UIExtensions::SetText(description, level->tip);
  if (level->personality && !level->personality->aiWon.empty())
    description->SetText(engine::Random::Pick(level->personality->aiWon));
}

void DefeatMenu::Describe(engine::Fields& fields) { fields("description", description); }

}  // namespace quillmar
