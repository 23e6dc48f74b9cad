/*
 * Shows the time left until the next tournament and the gems it costs to skip it. The remaining
 * seconds are read afresh from TournamentData on every frame, so no countdown is kept here that
 * could drift from the stored one. Clicks on either board go to the menu's SkipTimer, which takes
 * the payment and changes the panel.
 */
#include "menus/tournament/tournament_wait_timer.h"

#include "data/audio/sound_manager.h"
#include "data/tournament/tournament_data.h"
#include "foundation/text/ui_extensions.h"
#include "menus/tournament/tournament_menu.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<TournamentWaitTimer>();

constexpr int kMinute = 60, kHour = 60 * kMinute;

}  // namespace

// The menu is looked up among the parents, so this component has to sit below a TournamentMenu for
// the skip buttons to work.
void TournamentWaitTimer::OnCreate() { tournamentMenu = object().GetInParents<TournamentMenu>(); }

void TournamentWaitTimer::Describe(engine::Fields& fields) {
  fields("hoursText", hoursText)("minutesText", minutesText);
  fields("gemsToSkipText", gemsToSkipText)("waitBoard", waitBoard)("readyToStartBoard", readyToStartBoard);
  fields("readyButton", readyButton)("waitingButton", waitingButton)("infoButton", infoButton);
  fields("infoObject", infoObject)("barTransform", barTransform);
}

void TournamentWaitTimer::OnStart() {
  const auto skip = [this] {
    SoundManager::PlayClickButton();
    tournamentMenu->SkipTimer();
  };
  readyButton->onClick.Subscribe(this, skip);
  waitingButton->onClick.Subscribe(this, skip);
  infoButton->onClick.Subscribe(this, [this] { InfoClick(); });
}

void TournamentWaitTimer::InfoClick() {
  SoundManager::PlayClickButton();
  infoObject->SetActive(true);
}

void TournamentWaitTimer::OnFrame() {
  const int seconds = TournamentData::SecondsToWait();
  readyToStartBoard->SetActive(seconds == 0);
  waitBoard->SetActive(seconds != 0);
  if (seconds == 0) return;
  // Whole hours, then the whole minutes of the rest: 5400 seconds give 1 and 1800 / 60 = 30. Under
  // a minute both show 0 while the wait board stays up.
  sdk::UIExtensions::SetValue(hoursText, seconds / kHour);
  sdk::UIExtensions::SetValue(minutesText, seconds % kHour / kMinute);
  sdk::UIExtensions::SetValue(gemsToSkipText, TournamentData::GemCostToSkip());
  // The cast keeps the fraction, which a whole-number division would cut to 0. With half the wait
  // left the bar is scaled to 0.5.
  barTransform->SetLocalScale({static_cast<float>(seconds) / TournamentData::SECONDS_TO_WAIT, 1});
}

}  // namespace quillmar
