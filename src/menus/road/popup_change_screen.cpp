/*
 * Times the cover over a change of screen, frame by frame, and hides it once its conditions are
 * met.
 */
#include "menus/road/popup_change_screen.h"

#include "flow/game.h"
#include "foundation/popups/popup_manager.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupChangeScreen>();

constexpr float kBattleCoverSeconds = 1;

}  // namespace

void PopupChangeScreen::CoverBattleStart(engine::Action onUncovered) {
  GamePlugins::PopupManager::ShowPopup<PopupChangeScreen>([] { Game::Instance()->Show(); }, std::move(onUncovered))
      ->Initialize(kBattleCoverSeconds, true);
}

void PopupChangeScreen::Initialize(float delayTime, bool waitsForBattle) {
  isDone = false;
  timer = delayTime;
  isLoadGame = waitsForBattle;
}

void PopupChangeScreen::OnFrame() {
  if (isDone) return;
  timer -= engine::Time::Delta();
  // Both conditions must hold: with a 1 second delay and a battle ready after 2.5, the cover stays
  // 2.5.
  if (timer > 0 || (isLoadGame && !Game::IsFullyInitialized)) return;
  // Keeps later frames from hiding it again.
  isDone = true;
  JustHide();
}

}  // namespace quillmar
