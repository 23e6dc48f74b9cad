// The battle screen's life cycle, its loop and its camera.

#include "flow/game.h"

#include "battle/control/user_interface.h"
#include "battle/pools/asset_cache.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "flow/hud/hud.h"
#include "flow/hud/progress_timmer.h"
#include "flow/levels/level.h"
#include "flow/menu_seam.h"
#include "flow/popups/popup_pause.h"
#include "foundation/popups/popup_manager.h"
#include "platform/draw/camera.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/storage/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace quillmar {
namespace {

using engine::Camera;
using engine::Input;
using engine::Key;
using engine::Time;
using engine::Vec2;
using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<Game>();

constexpr int kTutorialLevel = 1;
constexpr int kMinerButton = 0, kVidevizeveButton = 1;

// Moves along x only; the camera keeps its height.
void MoveCameraTo(float x) {
  engine::Object& camera = Camera::Main().object();
  camera.SetPosition(Vec2{x, camera.position().y});
}

void KeepMusicInStep() {
  SoundManager& sound = SoundManager::Instance();
  // The battle's music rests while time stands still, unless the menu seam asks to keep it.
  const bool silent = Game::IsPaused() && !MenuSeam::Get().KeepsBattleMusic();
  // Silent and playing must be opposites. When they already are, there is nothing to do, so pause
  // and resume are called only on a change and not in every frame.
  if (silent != sound.BgMusicIsPlaying()) return;
  if (silent) {
    sound.PauseMusic();
  } else {
    sound.ResumeMusic();
  }
}

/// The next battle is chosen afresh.
const bool kCleared = engine::Scene::WhenCleared([] {
  Game::personalityToLoad = {};
  Game::tournamentLevel = {};
});
}  // namespace

void Game::Describe(engine::Fields& fields) {
  BaseScreen::Describe(fields);
  fields("hud", hud)("screenEdgeLeft", screenEdgeLeft)("screenEdgeRight", screenEdgeRight);
  fields("tutorialMessage", tutorialMessage)("screenSpaceCanvas", screenSpaceCanvas)("hudBoundary", hudBoundary);
  fields("backgroundScrollRect", backgroundScrollRect)("backgroundViewPort", backgroundViewPort);
  fields("backgroundContent", backgroundContent);
}

void Game::Listen(engine::Messages& messages) {
  messages("ShowUnlockOrQuit", [this] { ShowUnlockOrQuit(); })("MainMenu", [this] { MainMenu(); });
  messages("DelayedStartGame", [this] { DelayedStartGame(); });
  messages("DelayedWin", [this] { DelayedWin(); })("DelayedLose", [this] { DelayedLose(); });
}

void Game::OnWake() {
  BaseScreen::OnWake();
  backgroundScrollRect->onChanged.Subscribe(this, [this](Vec2 position) { ScrollRectMove(position); });
  engine::ScreenResized().Subscribe(this, [this] {
    // Before a level is set there is no field to fit. Afterwards the new screen size changes
    // cameraBounds, and a lerp of 1 puts the camera back inside them at once.
    if (!level) return;
    FitViewToField();
    SetCameraPosition(Camera::Main().object().position().x, 1);
  });
}

void Game::OnEnable() {
  // Clearing isSettingUp lets InitializeAsync run its one setup again for this showing of the
  // screen.
  isSettingUp = IsFullyInitialized = IsGameCompleted = false;
  BaseScreen::OnEnable();
  instance = this;
  current = this;
  timeStartLevel = Time::Now();
  AssetCache::Init();
  winningTeam = nullptr;
  hasStarted = hasEnded = false;
}

void Game::OnDisable() {
  IsFullyInitialized = false;
  // A pending result reads the level, which is destroyed below, so it must not fire after the
  // screen is left.
  CancelCall("DelayedWin");
  CancelCall("DelayedLose");
  // A player who leaves between Win and DelayedWin gets the night's reward here, as no popup will
  // take it over.
  PayNightDebt();
  if (level) level->object().Destroy();
  ClearField();
  BaseScreen::OnDisable();
}

void Game::OnPhysicsStep() {
  if (IsFullyInitialized) UpdateTeams();
}

void Game::OnFrame() {
  timeElapsed += Time::Delta();
  // Tried in each frame until the asset cache is ready; what follows needs the level, the teams
  // and the HUD that it sets up.
  InitializeAsync();
  if (!IsFullyInitialized) return;
  HandleKeys();
  KeepMusicInStep();
  UpdateClock();
}

void Game::HandleKeys() {
  if (engine::settings::Developer()) {
    if (Input::KeyPressed(Key::kC)) Win();
    if (Input::KeyPressed(Key::kV)) Lose();
  }
  // The pause popup would close an open one without its callback.
  if (Input::KeyPressed(Key::kEscape) && !winningTeam && PopupManager::Instance()->OpenPopups().empty())
    PopupManager::ShowPopup<PopupPause>({}, {}, false);
}

void Game::UpdateClock() {
  if (hasStarted && level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA)
    hud->progressTimmer->UpdateProgressReverse(timeElapsed);
}

void Game::StartGame() {
  if (!level) return;
  Time::SetScale(1);
  // Only the first call finds the flag false, so later calls, which merely resume, do not build
  // the units twice.
  if (!std::exchange(hasStarted, true)) {
    BuildStartingUnits();
    if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA) timeElapsed = 0;
  }
  hud->EnableBuildButtons();
  // Must follow EnableBuildButtons, whose result it narrows for the first campaign level: the
  // miner can be built, the other button waits.
  if (GameType == GAME_TYPE::CAMPAIGN && CampaignData::selectedLevel == kTutorialLevel) {
    hud->unitBuildButtons[kMinerButton]->SetUsable(true);
    hud->unitBuildButtons[kVidevizeveButton]->SetUsable(false);
  }
  level->OnStartGame();
}

void Game::BuildStartingUnits() {
  for (Team* team : {friendlyTeam, enemyTeam})
    for (const UnitType type : team->teamVariables.startingUnits) team->BuildUnit(type, true);
  // The extra miners of the difficulty go to the enemy alone, and only on standard levels.
  if (level->levelType != LEVEL_TYPE::STANDARD) return;
  for (int miner = 0; miner < difficultyModifers.extraMiners; ++miner) enemyTeam->BuildUnit(UnitType::MINER, true);
}

void Game::DelayedStartGame() {
  Time::SetScale(1);
  // The call may arrive when the screen is no longer shown, and then no battle may start.
  if (object().activeInScene()) StartGame();
}

// The field lies between the inner faces of the two edge colliders: the right side of the left one
// and the left side of the right one.
float Game::FieldLeft() const { return screenEdgeLeft->Require<engine::Collider>().Bounds().max.x; }

float Game::FieldRight() const { return screenEdgeRight->Require<engine::Collider>().Bounds().min.x; }

void Game::FitViewToField() {
  const Vec2 screen = engine::ScreenSize();
  const float width = FieldRight() - FieldLeft();
  backgroundViewPort->SetSize(screen);
  // The camera's travel is the field's width less the screen's. A field of 60 from -30 and a
  // screen 20 wide leave 40, from -20 to 20. A field narrower than the screen leaves none, and the
  // camera stays in its middle.
  cameraBounds = engine::Box::Around({FieldLeft() + width / 2, 0}, {std::max(width - ScreenWidth(), 0.f), 0});
  // Scales field units to the units of the screen size: 60 * 1920 / 20 = 5760.
  backgroundContent->SetSize({width * screen.x / ScreenWidth(), screen.y});
  backgroundContent->SetAnchoredPosition({});
}

void Game::SetCameraPosition(float position, float lerp) {
  const float eased = engine::Lerp(Camera::Main().object().position().x, position, lerp);
  const float x = std::clamp(eased, cameraBounds.min.x, cameraBounds.max.x);
  const float range = cameraBounds.size().x;
  // Turns x into the 0 to 1 position of the scroll view: with bounds of -20 to 20, x = 10 gives 30
  // / 40 = 0.75. Without any travel the division would be by zero, so 0 is used.
  backgroundScrollRect->SetHorizontalPosition(range > 0 ? (x - cameraBounds.min.x) / range : 0);
  // The camera is moved directly as well, since ScrollRectMove ignores the scroll view while a
  // unit is controlled or a winner is known.
  MoveCameraTo(x);
}

void Game::ScrollRectMove(Vec2 position) {
  if (!level || UserInterface::ControlledUnit() || winningTeam) return;
  // The inverse of the sum in SetCameraPosition: 0.75 of the way from -20 to 20 is 10.
  MoveCameraTo(cameraBounds.min.x + position.x * cameraBounds.size().x);
  level->UpdateBackgroundParallax();
}

}  // namespace quillmar
