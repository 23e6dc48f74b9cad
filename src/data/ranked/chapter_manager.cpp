/*
 * Computes chapters from their index alone, so none has to be stored: the section count comes from
 * a repeating cycle, the sizes from remainders, and the points from the sizes. GetChapter joins
 * these with a name and pictures, then lets the Chapter mark what the points fill. Star counting
 * takes the shorter path through BareSections. Apart from the random pictures and random points,
 * the same index gives the same result, which callers rely on when they rebuild a chapter from its
 * index and points.
 */
#include "data/ranked/chapter_manager.h"

#include <algorithm>
#include <numeric>

#include "data/ranked/name_lists.h"
#include "foundation/util/sdk_util.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<ChapterManager>();

using Size = Section::SectionSize;

constexpr auto& kCycle = ChapterManager::totalSectionsPerChapter;
constexpr int kCycleLength = static_cast<int>(kCycle.size());
constexpr int kFirstChapterPoints = 300;
constexpr int kMorePointsPerChapter = 100;
constexpr int kChaptersPerTerritory = 5;
constexpr int kStarsPerSection = 3;
/// Small, Medium and Large.
constexpr int kLesserSizes = 3;
/// Far beyond any player, and low enough that an index from the server cannot overflow the arithmetic.
constexpr int kLastChapter = 40'000;

int Valid(int index) { return std::clamp(index, 0, kLastChapter); }

/// Without pictures: counting stars needs no manager and draws no random numbers.
std::vector<Section> BareSections(int index) {
  // Sizes come first, as they are the weights by which the points are shared.
  const std::vector<Size> sizes = ChapterManager::GetSizeOfSections(index);
  const std::vector<int> points = ChapterManager::GetRequirePointsOfSections(index, sizes);
  std::vector<Section> sections;
  for (int i = 0; i < std::ssize(sizes); ++i) sections.push_back({i, points[i], sizes[i], false, {}});
  return sections;
}

}  // namespace

void ChapterManager::Describe(engine::Fields& fields) {
  fields("smallSectionSprites", smallSectionSprites)("mediumSectionSprites", mediumSectionSprites);
  fields("largeSectionSprites", largeSectionSprites)("mainSectionSprites", mainSectionSprites);
}

std::span<const std::string> ChapterManager::TerritoryNames() { return NameLists::Instance().TerritoryNames; }

Chapter ChapterManager::GetChapter(int index) {
  return {GetChapterName(index), Valid(index), GetChapterRequirePoint(index), GetSections(index)};
}

Chapter ChapterManager::GetChapter(int chapterIndex, int chapterPoints) {
  Chapter chapter = GetChapter(chapterIndex);
  // The shares add up to the chapter's total, so spending that total completes every section.
  chapter.SetUnlockSections(chapterPoints == kAllPoints ? chapter.requirePoint : chapterPoints);
  return chapter;
}

int ChapterManager::GetChapterRequirePoint(int index) {
  return Valid(index) * kMorePointsPerChapter + kFirstChapterPoints;
}

std::string ChapterManager::GetChapterName(int index) {
  const std::vector<std::string>& names = NameLists::Instance().TerritoryNames;
  // Chapters beyond the last name stay in the last territory and keep counting. Index 7 is the
  // third chapter of the second territory, "III"; with only three names, index 23 belongs to the
  // third and becomes "XIV". An empty name list makes `at` throw.
  const int territory = std::min(Valid(index) / kChaptersPerTerritory, static_cast<int>(names.size()) - 1);
  return names.at(territory) + " " + sdk::InfUtil::IntToRoman(Valid(index) - territory * kChaptersPerTerritory + 1);
}

int ChapterManager::GetTotalSectionsOfChapter(int index) { return kCycle[Valid(index) % kCycleLength]; }

// Counts matches in the part of the cycle before this chapter, then adds those of the full cycles.
// Index 14 has 4 sections: none of the four entries before it in its cycle match, and the one full
// cycle holds three, so the result is 3.
int ChapterManager::GetTimeTotalSectionsOfChapterAppear(int index) {
  const int count = GetTotalSectionsOfChapter(index);
  const auto inThisCycle = std::count(kCycle.begin(), kCycle.begin() + Valid(index) % kCycleLength, count);
  return static_cast<int>(inThisCycle + Valid(index) / kCycleLength * std::ranges::count(kCycle, count));
}

std::vector<Size> ChapterManager::GetSizeOfSections(int index) {
  const int chapter = Valid(index);
  const int earlier = GetTimeTotalSectionsOfChapterAppear(chapter);
  // The remainder is 0 to 2, so it never gives Main; that size is set by hand as the last section.
  // Index 14 has 3 earlier chapters of its kind and becomes Large, Small, Large, Main.
  const auto size = [](int number) { return static_cast<Size>(number % kLesserSizes); };
  switch (GetTotalSectionsOfChapter(chapter)) {
    case 3:
      return {size(chapter), size(earlier), Size::Main};
    case 4:
      return {size(chapter), size(earlier), size(chapter + earlier), Size::Main};
    case 5:
      return {size(chapter), size(earlier), size(chapter + 1), size(earlier + 1), Size::Main};
    // Six sections. The product stays below 160 million thanks to the limit on the index, so it
    // fits an int.
    default:
      return {size(chapter), size(chapter + 1), size(earlier), size(earlier + 1), size(chapter * earlier), Size::Main};
  }
}

std::vector<int> ChapterManager::GetRequirePointsOfSections(int index, std::span<const Size> sizes) {
  if (sizes.empty()) return {};
  const int total = GetChapterRequirePoint(index);
  const auto weight = [](Size size) { return static_cast<float>(SectionSizeToIntPart(size)); };
  float allWeights = 0;
  for (const Size size : sizes) allWeights += weight(size);

  std::vector<int> points;
  for (const Size size : sizes.first(sizes.size() - 1))
    points.push_back(static_cast<int>(weight(size) / allWeights * static_cast<float>(total)));
  // The last section takes what truncation left over. Chapter 1 shares 400 points by the weights
  // 2, 2 and 8: the first two get 66 each, and the last gets 268.
  points.push_back(total - std::accumulate(points.begin(), points.end(), 0));
  return points;
}

std::vector<Section> ChapterManager::GetSections(int index) {
  std::vector<Section> sections = BareSections(index);
  for (Section& section : sections) section.sectionSprite = GetSectionSprite(section.size);
  return sections;
}

engine::Sprite ChapterManager::GetSectionSprite(Size size) {
  // A value outside the enumeration has no name and must not reach the array below as an index.
  if (engine::EnumName(size).empty()) return {};
  const ChapterManager& self = *Instance();
  // The order must match SectionSize, whose value is the index.
  const std::array lists{&self.smallSectionSprites, &self.mediumSectionSprites, &self.largeSectionSprites,
                         &self.mainSectionSprites};
  return engine::Random::Pick(*lists[static_cast<int>(size)]);
}

int ChapterManager::SectionSizeToIntPart(Size size) {
  return engine::EnumName(size).empty() ? 0 : 1 << static_cast<int>(size);  // each size weighs twice the one before
}

// One cycle has 40 sections. Index 13 therefore has 40 + 3 + 3 + 3 = 49 sections before it, worth
// 147 stars.
int ChapterManager::GetFixedStars(int index) {
  const auto sectionsOfFirst = [](int chapters) {
    return std::accumulate(kCycle.begin(), kCycle.begin() + chapters, 0);
  };
  const int cycles = Valid(index) / kCycleLength;
  return kStarsPerSection * (cycles * sectionsOfFirst(kCycleLength) + sectionsOfFirst(Valid(index) % kCycleLength));
}

// Earlier chapters count as full, whatever was left open in them. The points are taken literally
// here: kAllPoints has no special meaning and would fill nothing.
int ChapterManager::GetStars(int chapterIndex, int chapterPoints) {
  Chapter chapter;
  chapter.sections = BareSections(chapterIndex);
  chapter.SetUnlockSections(chapterPoints);
  const auto filled = static_cast<int>(std::ranges::count_if(chapter.sections, &Section::isCompleted));
  return GetFixedStars(chapterIndex) + kStarsPerSection * filled;
}

// `front` is valid because a chapter has at least three sections. Chapter 0 opens with a section
// of 30 points, so its range starts at 31.
int ChapterManager::GetRandomPointOfChapter(int chapterIndex) {
  return engine::Random::Range(BareSections(chapterIndex).front().requirePoint + 1,
                               GetChapterRequirePoint(chapterIndex));
}

}  // namespace quillmar
