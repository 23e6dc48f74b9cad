#pragma once

#include "foundation/popups/popup_manager.h"

namespace quillmar {

class ChapterInfoUI;

/// A result in two phases: raid a section of the opponent's chapter, then build the points into one's own.
class PopupBattleEnd : public GamePlugins::SingletonPopup<PopupBattleEnd> {
 public:
  enum class Phase { Attack, Build };

  Phase phase = Phase::Attack;
  engine::Ref<ChapterInfoUI> userChapterInfo;
  /// Whoever opens the popup gives it the opponent's chapter.
  engine::Ref<ChapterInfoUI> opponentChapterInfo;

  void Initialize();
  void BuildPhase(int point);

  void Describe(engine::Fields& fields) override;
};

}  // namespace quillmar
