/*
 * Spends points on a chapter's sections and reports how far they reach, with the completed flags
 * carrying the result.
 */
#include "data/ranked/chapter.h"

namespace quillmar {

void Chapter::SetUnlockSections(int point) {
  for (Section& section : sections) {
    // With 150 points, needs of 100, 200 and 40 fill the first and third.
    if (point < section.requirePoint) continue;
    section.isCompleted = true;
    point -= section.requirePoint;
  }
}

int Chapter::GetCurrentSection() const {
  int current = 0;
  for (const Section& section : sections)
    if (section.isCompleted) current = section.index;
  return current;
}

int Chapter::GetRemainPoint(int point) const {
  for (const Section& section : sections) {
    if (!section.isCompleted) return section.requirePoint - point;
    point -= section.requirePoint;
  }
  return 0;
}

}  // namespace quillmar
