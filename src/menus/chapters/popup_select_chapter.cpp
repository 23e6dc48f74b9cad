/*
 * Pages through chapters with three panels that take turns in the centre. A change hides the
 * centre panel's elements, slides a neighbour in, swaps the panels' roles, and only then moves
 * chapterIndex and fills the new centre. The isChangingChapter flag refuses further changes until
 * ShowChapter ends the current one. Initialize must come first, because it assigns the panels and
 * records their resting places.
 */
#include "menus/chapters/popup_select_chapter.h"

#include <algorithm>

#include "data/audio/sound_manager.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/chapter_manager.h"
#include "menus/chapters/chapter_info_ui.h"
#include "menus/ranked/popup_history.h"
#include "menus/ranked/popup_leaderboard.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace quillmar {
namespace {

using GamePlugins::PopupManager;

const bool kRegistered = engine::Register<PopupSelectChapter>();

constexpr float kSettleSeconds = 0.1f;

}  // namespace

void PopupSelectChapter::BackgroundManager::Describe(engine::Fields& fields) {
  fields("allChapterInfoUI", allChapterInfoUI)("changeBackgroundDuration", changeBackgroundDuration);
}

void PopupSelectChapter::BackgroundManager::Initialize() {
  left = allChapterInfoUI[0];
  middle = allChapterInfoUI[1];
  right = allChapterInfoUI[2];
  leftLocalX = left->object().localPosition().x;
  centerLocalX = middle->object().localPosition().x;
  rightLocalX = right->object().localPosition().x;
}

ChapterInfoUI& PopupSelectChapter::BackgroundManager::center() const { return *middle; }

void PopupSelectChapter::BackgroundManager::ChangeBackground(ChangeChapterAction changeChapter) {
  const bool isRight = changeChapter == ChangeChapterAction::Right;
  engine::Object& incoming = (isRight ? right : left)->object();
  // Moves it behind its siblings in order, so that it is drawn over the centre panel, which stays
  // put during the slide.
  incoming.SetAsLastSibling();
  engine::tween::MoveLocalX(incoming, centerLocalX, changeBackgroundDuration).OnComplete([this, isRight] {
    // Taken before the swap, after which middle is the incoming panel.
    engine::Object& outgoing = middle->object();
    // The conditional yields the member itself, so the swap changes right or left. With panels A,
    // B, C, going right gives A, C, B: B leaves the centre and waits where C came from.
    std::swap(middle, isRight ? right : left);
    middle->object().SetName("Center");
    outgoing.SetName(isRight ? "Right" : "Left");
    outgoing.SetLocalPosition(engine::Vec2{isRight ? rightLocalX : leftLocalX, outgoing.localPosition().y});
  });
}

void PopupSelectChapter::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("btnPrevious", btnPrevious)("btnNext", btnNext)("btnHistory", btnHistory);
  fields("btnLeaderboard", btnLeaderboard)("btnPlay", btnPlay)("backgroundManager", backgroundManager);
}

void PopupSelectChapter::OnStart() {
  btnNext->onClick.Subscribe(this, [this] { NextChapter(); });
  btnPrevious->onClick.Subscribe(this, [this] { PreviousChapter(); });
  btnHistory->onClick.Subscribe(this, ShowHistory);
  btnLeaderboard->onClick.Subscribe(this, ShowLeaderboard);
  btnPlay->onClick.Subscribe(this, [this] { StartFindingMatch(); });
}

void PopupSelectChapter::Initialize() {
  backgroundManager.Initialize();
  chapterIndex = ProfileManager::UserProfile().chapterIndex;
  ShowChapter();
}

// For a player on chapter 3, chapter 2 is shown with all points, chapter 3 with the player's own,
// and chapter 4 with none.
Chapter PopupSelectChapter::GetChapter() const {
  const UserInfo player = ProfileManager::UserProfile();
  if (chapterIndex == player.chapterIndex) return ChapterManager::GetChapter(chapterIndex, player.chapterPoint);
  return ChapterManager::GetChapter(chapterIndex, chapterIndex < player.chapterIndex ? ChapterManager::kAllPoints : 0);
}

void PopupSelectChapter::ShowChapter() {
  backgroundManager.center().Initialize(GetChapter());
  btnPrevious->object().SetActive(chapterIndex != 0);
  SetChanging(false);
}

// The flag is needed besides the disabled buttons, because NextChapter and PreviousChapter can
// also be called directly.
void PopupSelectChapter::SetChanging(bool changing) {
  isChangingChapter = changing;
  btnPrevious->SetEnabled(!changing);
  btnNext->SetEnabled(!changing);
}

void PopupSelectChapter::NextChapter() {
  if (!isChangingChapter) StartRoutine(ChangeChapterAnimation(ChangeChapterAction::Right));
}

void PopupSelectChapter::PreviousChapter() {
  if (!isChangingChapter) StartRoutine(ChangeChapterAnimation(ChangeChapterAction::Left));
}

engine::Routine PopupSelectChapter::ChangeChapterAnimation(ChangeChapterAction changeChapter) {
  SoundManager::PlayClickButton();
  // Must precede the slide's end: until then center() is still the outgoing panel.
  backgroundManager.center().HideElements();
  backgroundManager.ChangeBackground(changeChapter);
  // Set before the first wait, so a second press in the meantime finds the change under way.
  SetChanging(true);
  // The extra time lets the slide's completion swap the panels first; otherwise ShowChapter would
  // fill the outgoing one.
  co_await engine::Seconds(backgroundManager.changeBackgroundDuration + kSettleSeconds);
  chapterIndex = changeChapter == ChangeChapterAction::Right ? chapterIndex + 1 : std::max(chapterIndex - 1, 0);
  ShowChapter();
}

void PopupSelectChapter::ShowHistory() {
  SoundManager::PlayClickButton();
  PopupManager::ShowPopup<PopupHistory>()->Initialize();
}

void PopupSelectChapter::ShowLeaderboard() {
  SoundManager::PlayClickButton();
  PopupManager::ShowPopup<PopupLeaderboard>()->Initialize();
}

}  // namespace quillmar
