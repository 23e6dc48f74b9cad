#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/ranked/chapter.h"
#include "foundation/scene/singleton.h"

namespace quillmar {

/// Generates any chapter from its index, and counts a player's stars. An index below 0 counts as 0.
class ChapterManager : public sdk::Singleton<ChapterManager> {
 public:
  /// In place of chapter points: all of them.
  static constexpr int kAllPoints = -1;
  /// The pattern repeats every ten chapters.
  static constexpr std::array totalSectionsPerChapter{3, 3, 3, 3, 4, 4, 4, 5, 5, 6};

  std::vector<engine::Sprite> smallSectionSprites;
  std::vector<engine::Sprite> mediumSectionSprites;
  std::vector<engine::Sprite> largeSectionSprites;
  std::vector<engine::Sprite> mainSectionSprites;

  static std::span<const std::string> TerritoryNames();

  static Chapter GetChapter(int index);
  /// With the sections that the points fill marked as completed.
  static Chapter GetChapter(int chapterIndex, int chapterPoints);
  static int GetChapterRequirePoint(int index);
  static std::string GetChapterName(int index);

  static int GetTotalSectionsOfChapter(int index);
  /// How many earlier chapters have as many sections.
  static int GetTimeTotalSectionsOfChapterAppear(int index);
  static std::vector<Section::SectionSize> GetSizeOfSections(int index);
  /// Shares by weight that add up to the chapter's points exactly.
  static std::vector<int> GetRequirePointsOfSections(int index, std::span<const Section::SectionSize> sizes);
  static std::vector<Section> GetSections(int index);
  /// A random picture of that size.
  static engine::Sprite GetSectionSprite(Section::SectionSize size);
  static int SectionSizeToIntPart(Section::SectionSize size);

  /// The stars of all chapters before `index`.
  static int GetFixedStars(int index);
  static int GetStars(int chapterIndex, int chapterPoints);
  /// More than the first section, and less than the whole.
  static int GetRandomPointOfChapter(int chapterIndex);

  void Describe(engine::Fields& fields) override;
};

}  // namespace quillmar
