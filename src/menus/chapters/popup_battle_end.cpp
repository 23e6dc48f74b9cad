/*
 * Switches a battle result between its two panels. Initialize loads the player's chapter into a
 * panel that stays hidden, and BuildPhase later shows it in place of the opponent's, so Initialize
 * has to run first.
 */
#include "menus/chapters/popup_battle_end.h"

#include "data/profile/profile_manager.h"
#include "data/ranked/chapter_manager.h"
#include "menus/chapters/chapter_info_ui.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<PopupBattleEnd>();

}  // namespace

void PopupBattleEnd::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("userChapterInfo", userChapterInfo)("opponentChapterInfo", opponentChapterInfo);
}

void PopupBattleEnd::Initialize() {
  phase = Phase::Attack;
  const UserInfo player = ProfileManager::UserProfile();
  userChapterInfo->Initialize(ChapterManager::GetChapter(player.chapterIndex, player.chapterPoint));
  userChapterInfo->Hide();
}

void PopupBattleEnd::BuildPhase(int point) {
  phase = Phase::Build;
  opponentChapterInfo->Hide();
  // Done before Show, so the panel appears with its points already set.
  userChapterInfo->SetupBuildPhase(point);
  userChapterInfo->Show();
}

}  // namespace quillmar
