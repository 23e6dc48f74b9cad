#pragma once

#include <vector>

#include "data/ranked/chapter.h"
#include "platform/scene/component.h"

namespace engine {
class PointerEvents;
class Text;
}  // namespace engine

namespace quillmar {

class SectionInfoUI;

/// One chapter: its name and its sections. In the build phase, holding a button pours earned points into it.
class ChapterInfoUI : public engine::Component {
 public:
  void Initialize(Chapter shown);
  void SetupSections();
  /// The points stay in the panel; the profile never gets them.
  void SetupBuildPhase(int point);
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void ShowElements();
  void HideElements();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  bool isOpponent = false, isBuildPhase = false, isHolding = false;
  Chapter chapter;
  engine::Ref<engine::Text> txtChapterName, txtEarnPoint;
  engine::Ref<SectionInfoUI> sectionPrefab;
  std::vector<engine::Ref<SectionInfoUI>> sections;
  engine::Ref<engine::PointerEvents> buildEventTrigger;
  int earnPoint = 0, chapterPoint = 0;
};

}  // namespace quillmar
