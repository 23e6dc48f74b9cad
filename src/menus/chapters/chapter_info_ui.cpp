/*
 * Shows a chapter as a name and a set of scattered section pieces, and in the build phase moves
 * earned points into it frame by frame. The pointer events only set isHolding, which OnFrame
 * reads. Initialize has to come before the build phase, since OnFrame works on the chapter and
 * pieces that it sets up.
 */
#include "menus/chapters/chapter_info_ui.h"

#include <algorithm>
#include <span>

#include "data/profile/profile_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/chapters/section_info_ui.h"
#include "platform/scene/prefab.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using sdk::UIExtensions::SetValue;

const bool kRegistered = engine::Register<ChapterInfoUI>();

constexpr int kPointsPerFrame = 5;
// Bounds the search: in a crowded panel a piece may stay overlapped rather than loop forever.
constexpr int kPlacementTries = 200;

/// Scatters the piece again while it lies on one of the others.
void MoveClear(SectionInfoUI& piece, std::span<const engine::Ref<SectionInfoUI>> others) {
  const auto isUnder = [&](const engine::Ref<SectionInfoUI>& other) {
    return other->object().WorldBox().Overlaps(piece.object().WorldBox());
  };
  for (int tries = 0; tries < kPlacementTries && std::ranges::any_of(others, isUnder); ++tries) piece.Scatter();
}

}  // namespace

void ChapterInfoUI::Describe(engine::Fields& fields) {
  fields("isOpponent", isOpponent)("isBuildPhase", isBuildPhase);
  fields("txtChapterName", txtChapterName)("sectionPrefab", sectionPrefab);
  fields.Optional("buildEventTrigger", buildEventTrigger).Optional("txtEarnPoint", txtEarnPoint);
}

void ChapterInfoUI::OnStart() {
  if (!isBuildPhase || !buildEventTrigger) return;
  buildEventTrigger->onDown.Subscribe(this, [this](const engine::Pointer&) { isHolding = true; });
  buildEventTrigger->onUp.Subscribe(this, [this](const engine::Pointer&) { isHolding = false; });
}

void ChapterInfoUI::Initialize(Chapter shown) {
  sectionPrefab->object().SetActive(false);
  chapter = std::move(shown);
  ShowElements();
  SetupSections();
}

// Pieces are reused: with 3 present, a chapter of 5 sections clones 2 more. Those beyond a shorter
// chapter's count are not touched here; HideElements hides them.
void ChapterInfoUI::SetupSections() {
  for (std::size_t i = 0; i < chapter.sections.size(); ++i) {
    if (i == sections.size()) sections.emplace_back(&engine::Clone(*sectionPrefab, sectionPrefab->object().parent()));
    sections[i]->Initialize(chapter.sections[i], isOpponent);
    MoveClear(*sections[i], std::span(sections).first(i));
  }
  if (!chapter.sections.empty()) sections[chapter.GetCurrentSection()]->ShowText();
}

void ChapterInfoUI::ShowElements() { SetValue(txtChapterName, chapter.name); }

void ChapterInfoUI::HideElements() {
  SetValue(txtChapterName, "");
  for (const auto& piece : sections) piece->object().SetActive(false);
}

void ChapterInfoUI::SetupBuildPhase(int point) {
  earnPoint = point;
  chapterPoint = ProfileManager::UserProfile().chapterPoint;
  if (!isBuildPhase) return;
  // Describe lets this text be absent, but a panel marked isBuildPhase needs it.
  txtEarnPoint->object().SetActive(true);
  SetValue(txtEarnPoint, earnPoint);
}

void ChapterInfoUI::OnFrame() {
  if (!isBuildPhase || !isHolding || earnPoint <= 0) return;
  // With 20 points left and 3 missing, the step is 3; with 2 left and 50 missing, it is 2. The
  // check above keeps the upper bound positive, as std::clamp requires.
  const int step = std::clamp(chapter.GetRemainPoint(chapterPoint), 0, std::min(earnPoint, kPointsPerFrame));
  earnPoint -= step;
  chapterPoint += step;
  // Chosen before SetUnlockSections runs, so this frame's points show on the section that was
  // current before them.
  SectionInfoUI& piece = *sections.at(chapter.GetCurrentSection());
  piece.ShowText();
  piece.AddPoint(step);
  SetValue(txtEarnPoint, earnPoint);
  chapter.SetUnlockSections(chapterPoint);
}

}  // namespace quillmar
