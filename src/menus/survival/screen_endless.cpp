/*
 * Shows the survival records and leads into a battle or back to the main menu. A stored day above
 * zero means that a run is in progress, and this one test decides which buttons appear, how the
 * new-game button looks and whether a press needs confirming. The ways into battle meet in
 * OpenBattle, whose flag says whether to start the campaign afresh.
 */
#include "menus/survival/screen_endless.h"

#include "data/audio/sound_manager.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/home/main_menu.h"
#include "menus/road/popup_change_screen.h"
#include "menus/save_slot.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "widgets/are_you_sure.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<ScreenEndless>();

bool HasRun() { return ReduvazAvozaData::_currentDay() > 0; }

void OpenBattle(bool isNewRun) {
  PopupManager::SequenceHidePopup();
  // The switch to this mode comes before the new campaign is started, so the start acts on this
  // mode's data. GameType is likewise set before the battle is brought in.
  ReduvazAvozaData::SwitchToReduvazAvozaMode();
  if (isNewRun) ReduvazAvozaData::StartNewReduvazAvozaCampaign();
  Game::GameType = GAME_TYPE::REDUVAZ_AVOZA;
  PopupChangeScreen::CoverBattleStart({});
}

}  // namespace

void ScreenEndless::Describe(engine::Fields& fields) {
  BaseScreen::Describe(fields);
  fields("totalZombiesKilled", totalZombiesKilled)("bestDaysSurvived", bestDaysSurvived);
  fields("mainMenuButton", mainMenuButton)("continueButton", continueButton)("newGameButton", newGameButton);
  fields("areYouSure", areYouSure)("newRunBesideContinue", newRunBesideContinue)("newRunAlone", newRunAlone);
}

void ScreenEndless::OnStart() {
  BaseScreen::OnStart();
  Refresh();
  mainMenuButton->onClick.Subscribe(this, [this] { MainMenuButton(); });
  continueButton->onClick.Subscribe(this, [this] { ContinueButton(); });
  newGameButton->onClick.Subscribe(this, [this] { NewGameButton(); });
}

void ScreenEndless::OnShowFinish() {
  BaseScreen::OnShowFinish();
  // Repeated on each showing, since the records and the run may have changed since OnStart.
  Refresh();
  SoundManager::Instance().PlayMusicBg("MusicEndlessWait", true);
}

void ScreenEndless::Refresh() {
  VisibleBtnContinue(HasRun());
  // Beside "Continue" the new run is the second choice, and looks it.
  newGameButton->object().Require<engine::Image>().sprite = HasRun() ? newRunBesideContinue : newRunAlone;
  sdk::UIExtensions::SetValue(totalZombiesKilled, ReduvazAvozaData::_totalZombiesKilled());
  sdk::UIExtensions::SetValue(bestDaysSurvived, ReduvazAvozaData::_bestDaysSurvived());
}

void ScreenEndless::ContinueButton() {
  SoundManager::PlayClickButton();
  // Without a run to resume, the flag is true and a new one starts.
  OpenBattle(!HasRun());
}

void ScreenEndless::NewGameButton() {
  SoundManager::PlayClickButton();
  // Nothing can be lost without a run, so the question is skipped. Otherwise it is given the
  // stored day plus one: a stored 4 is named as 5.
  if (!HasRun()) return OnJoinGame();
  // One tap must not throw a run away.
  areYouSure->Ask("survival_new_run_question", ReduvazAvozaData::_currentDay() + 1,
                  engine::Owned(this, [this] { OnJoinGame(); }), SoundManager::PlayClickButton);
}

void ScreenEndless::OnJoinGame() { OpenBattle(true); }

void ScreenEndless::MainMenuButton() {
  SoundManager::PlayClickButton();
  PopupManager::SequenceHidePopup();
  // Puts the campaign's save back in use before the main menu appears, so that the menu does not
  // open over this mode's data.
  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  MainMenu::Instance()->Show();
}

void ScreenEndless::VisibleBtnContinue(bool isVisible) { continueButton->object().SetActive(isVisible); }

}  // namespace quillmar
