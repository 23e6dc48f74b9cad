/*
 * Runs the tournament's main screen: it loads the stored shop and tournament data, asks
 * TournamentData for the state and switches on the panel that fits. SkipTimer and SkipAhead change
 * that data and then call ShowRelevantScreen again, so the stored state decides the panel.
 * ShowRelevantScreen starts from HideScreens, which puts the shared parts back to a known state.
 * The static previousMainMenu carries one choice from a battle into the next OnEnable, which uses
 * it and then clears it.
 */
#include "menus/tournament/tournament_menu.h"

#include "data/audio/sound_manager.h"
#include "data/economy/shop_data.h"
#include "data/tournament/tournament_data.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/home/main_menu.h"
#include "menus/save_slot.h"
#include "menus/tournament/portraits.h"
#include "menus/tournament/tournament_gems.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

using State = TournamentData::STATE;

const bool kRegistered = engine::Register<TournamentMenu>();

// The flag is static and outlives the scene's objects, so it is reset with the scene; otherwise a
// stale value could open the ladder later.
const bool kCleared = engine::Scene::WhenCleared([] { TournamentMenu::previousMainMenu = false; });
}  // namespace

void TournamentMenu::Open() {
  GamePlugins::PopupManager::SequenceHidePopup();
  GamePlugins::SingletonScreen<TournamentMenu>::Instance()->Show();
}

void TournamentMenu::Describe(engine::Fields& fields) {
  BaseScreen::Describe(fields);
  fields("selectModeButton", selectModeButton)("setAvatarButton", setAvatarButton);
  fields("showLadderButton", showLadderButton)("crownButton", crownButton)("profileButton", profileButton);
  fields("closeTrophyRoomButton", closeTrophyRoomButton)("backButton", backButton);
  fields("tournamentBoard", tournamentBoard)("tournamentScreen", tournamentScreen)("timerScreen", timerScreen);
  fields("resumeScreen", resumeScreen)("startScreen", startScreen)("mainCanvas", mainCanvas);
  fields("winLossCanvas", winLossCanvas)("avatarSelection", avatarSelection)("topRightMenu", topRightMenu);
  fields("trophyRoom", trophyRoom)("tournamentMusic", tournamentMusic);
  fields("crownsText", crownsText)("normalCrowns", normalCrowns)("hardCrowns", hardCrowns);
  fields("insaneCrowns", insaneCrowns);
}

void TournamentMenu::Listen(engine::Messages& messages) {
  messages("LeaveLadder", [this] {
    SoundManager::PlayClickButton();
    ShowTournamentScreen();
  });
}

// The data must be loaded before ShowRelevantScreen, which reads the state from it.
// previousMainMenu is cleared last because ShowRelevantScreen still needs it; the ladder thus
// opens directly once, and later visits start at the resume panel.
void TournamentMenu::OnEnable() {
  BaseScreen::OnEnable();
  engine::Time::SetScale(1);
  ShopData::Load();
  TournamentData::Load();
  ShowRelevantScreen();
  trophyRoom->SetActive(false);
  ShowCrowns();
  for (const auto kind : engine::EnumValues<PersonalityRecord::Type>()) LoadSprite(PortraitName(kind));
  for (const auto kind : engine::EnumValues<TournamentData::AvatarType>()) LoadSprite(PortraitName(kind));
  previousMainMenu = false;
}

void TournamentMenu::OnStart() {
  BaseScreen::OnStart();
  const auto wire = [this](engine::Button& button, engine::Action action) {
    // The action is moved into the stored callback, because the local one ends with this call.
    button.onClick.Subscribe(this, [action = std::move(action)] {
      SoundManager::PlayClickButton();
      action();
    });
  };
  // A button's place in the list is the difficulty it starts, so reordering the list changes what
  // the buttons mean.
  for (int difficulty = 0; difficulty < std::ssize(selectModeButton); ++difficulty)
    wire(*selectModeButton[difficulty], [this, difficulty] { StartTournament(difficulty); });
  wire(*setAvatarButton, [this] { SetAvatarButton(); });
  wire(*showLadderButton, [this] { ShowLadderScreen(); });
  wire(*crownButton, [this] { trophyRoom->SetActive(true); });
  wire(*closeTrophyRoomButton, [this] { trophyRoom->SetActive(false); });
  wire(*profileButton, [this] { avatarSelection->SetActive(true); });
  // Not wired through the helper, since Back plays the click itself and would sound twice.
  backButton->onClick.Subscribe(this, [this] { Back(); });
}

void TournamentMenu::OnFrame() {
  // Leaving from under the cover would start the round with the campaign's save slot.
  if (!GamePlugins::PopupManager::Instance()->OpenPopups().empty()) return;
  if (engine::Input::KeyPressed(engine::Key::kEscape)) {
    Back();
  } else if (engine::Input::KeyPressed(engine::Key::kN) && engine::settings::Developer()) {
    SkipAhead();
  }
}

// The state is read once, so a key press takes a single step: a round that ends in WAITING does
// not have its wait skipped by the same press.
void TournamentMenu::SkipAhead() {
  const State state = TournamentData::GetTournamentState();
  if (state == State::IN_PROGRESS) TournamentData::ProgressToNextRound();
  if (state == State::WAITING) TournamentData::SkipWaiting();
  ShowRelevantScreen();
}

// A name without a portrait gets no entry, so readers of the map must expect missing keys.
void TournamentMenu::LoadSprite(const std::string& imageName) {
  if (const engine::Sprite sprite = FindPortrait(imageName)) avatars[imageName] = sprite;
}

void TournamentMenu::ShowCrowns() {
  sdk::UIExtensions::SetValue(crownsText, TournamentData::crownsNormal);
  sdk::UIExtensions::SetValue(normalCrowns, TournamentData::crownsNormal);
  sdk::UIExtensions::SetValue(hardCrowns, TournamentData::crownsHard);
  sdk::UIExtensions::SetValue(insaneCrowns, TournamentData::crownsInsane);
}

// The campaign's save slot is loaded before the main menu appears, so that the menu shows the
// campaign's data and not the tournament's.
void TournamentMenu::Back() {
  SoundManager::PlayClickButton();
  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  MainMenu::Instance()->Show();
}

// The board stays on under the avatar selection. Confirming the avatar runs SetAvatarButton, which
// goes on to the resume panel once the state is IN_PROGRESS.
void TournamentMenu::StartTournament(int difficulty) {
  startScreen->SetActive(false);
  avatarSelection->SetActive(true);
  TournamentData::StartTournament(difficulty);
  sdk::FIRhelper::logEvent("start_tournament");
}

void TournamentMenu::SetAvatarButton() {
  avatarSelection->SetActive(false);
  // The avatar can also be changed between tournaments, when there is nothing to resume.
  if (TournamentData::GetTournamentState() == State::IN_PROGRESS) ShowTournamentScreen();
}

// Payment comes first, and a refusal returns before the wait, the log or the panel is touched.
void TournamentMenu::SkipTimer() {
  if (!TryPayTournamentGems(TournamentData::GemCostToSkip())) return;
  TournamentData::SkipWaiting();
  sdk::FIRhelper::logEvent("skip_wait");
  ShowRelevantScreen();
}

void TournamentMenu::ShowRelevantScreen() {
  HideScreens();
  mainCanvas->SetActive(true);
  // Switched on for WIN_LOSS too, where ShowWinLossScreen turns it off again within the same call.
  tournamentMusic->SetActive(true);
  switch (TournamentData::GetTournamentState()) {
    case State::WAITING:
      return ShowTimerScreen();
    case State::READY_TO_START:
      return ShowStartScreen();
    case State::IN_PROGRESS:
      return previousMainMenu ? ShowLadderScreen() : ShowTournamentScreen();
    case State::WIN_LOSS:
      return ShowWinLossScreen();
  }
}

// Leaves mainCanvas, trophyRoom and tournamentMusic as they are; their callers handle them. The
// back button and the top right menu are switched on here because the ladder hides both, and
// another panel would otherwise open without them.
void TournamentMenu::HideScreens() {
  for (const auto& panel :
       {winLossCanvas, avatarSelection, tournamentScreen, timerScreen, tournamentBoard, resumeScreen, startScreen})
    panel->SetActive(false);
  backButton->object().SetActive(true);
  topRightMenu->SetActive(true);
}

void TournamentMenu::ShowOnBoard(engine::Object& panel) {
  HideScreens();
  panel.SetActive(true);
  tournamentBoard->SetActive(true);
}

// The ladder stands without the board and is left through the "LeaveLadder" message. Escape still
// works here, since OnFrame does not look at the hidden back button.
void TournamentMenu::ShowLadderScreen() {
  HideScreens();
  tournamentScreen->SetActive(true);
  backButton->object().SetActive(false);
  topRightMenu->SetActive(false);
}

// The menu's music stops first, so that the panel's own can start.
void TournamentMenu::ShowWinLossScreen() {
  tournamentMusic->SetActive(false);
  winLossCanvas->SetActive(true);
}

}  // namespace quillmar
