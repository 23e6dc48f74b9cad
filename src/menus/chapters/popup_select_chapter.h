#pragma once

#include <array>

#include "data/ranked/chapter.h"
#include "foundation/popups/popup_manager.h"

namespace engine {
class Button;
}

namespace quillmar {

class ChapterInfoUI;

/// Browses the chapters of the ranked map, and leads to the leaderboard and the match history.
class PopupSelectChapter : public GamePlugins::SingletonPopup<PopupSelectChapter> {
 public:
  enum class ChangeChapterAction { Left, Right };

  /// Three panels, of which the left or the right one slides over the one in the centre.
  class BackgroundManager {
   public:
    float changeBackgroundDuration = 0;

    void Initialize();
    void ChangeBackground(ChangeChapterAction changeChapter);
    ChapterInfoUI& center() const;

    void Describe(engine::Fields& fields);

   private:
    /// Left, centre, right, as authored.
    std::array<engine::Ref<ChapterInfoUI>, 3> allChapterInfoUI;
    engine::Ref<ChapterInfoUI> left, middle, right;
    float leftLocalX = 0, centerLocalX = 0, rightLocalX = 0;
  };

  /// Call right after showing it: opens on the player's own chapter.
  void Initialize();
  void NextChapter();
  void PreviousChapter();
  /// The chapter on show, completed as far as the player has come.
  Chapter GetChapter() const;
  static void ShowHistory();
  static void ShowLeaderboard();
  /// Ranked battles start from the mode selection, so the play button is hidden.
  void StartFindingMatch() {}

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Routine ChangeChapterAnimation(ChangeChapterAction changeChapter);
  void SetChanging(bool changing);
  void ShowChapter();

  engine::Ref<engine::Button> btnPrevious, btnNext, btnHistory, btnLeaderboard, btnPlay;
  BackgroundManager backgroundManager;
  bool isChangingChapter = false;
  int chapterIndex = 0;
};

}  // namespace quillmar
