#pragma once

#include <string>
#include <vector>

#include "platform/draw/sprite.h"

namespace quillmar {

/// One stretch of a chapter's map, worth three stars when filled.
struct Section {
  enum class SectionSize { Small, Medium, Large, Main };

  int index = 0;
  int requirePoint = 0;
  SectionSize size = SectionSize::Small;
  bool isCompleted = false;
  engine::Sprite sectionSprite;
};

/// One chapter of the ranked map, as ChapterManager generates it.
struct Chapter {
  std::string name;
  int index = 0;
  int requirePoint = 0;
  std::vector<Section> sections;

  /// Spends the points on the sections in order, passing over those they cannot fill.
  void SetUnlockSections(int point);
  /// The last completed section; 0 when there is none.
  int GetCurrentSection() const;
  /// The points that the first unfilled section still lacks.
  int GetRemainPoint(int point) const;
  /// Chapters are never locked.
  void CheckUnlockChapter() {}
};

}  // namespace quillmar
