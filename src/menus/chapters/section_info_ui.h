#pragma once

#include <map>

#include "data/ranked/chapter.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// One section on a chapter's map, at a random offset from its template's place.
class SectionInfoUI : public engine::Component {
 public:
  /// An opponent's section can be tapped for points.
  void Initialize(const Section& shown, bool isOpponentSection);
  /// Draws another offset.
  void Scatter();
  void AddPoint(int value);
  void ShowText();

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> txtPoint;
  engine::Ref<engine::Object> completedMark;
  /// The piece's width and height for each size of section.
  std::map<Section::SectionSize, float> sizes;
  Section section;
  int point = 0;
  engine::Vec2 home;
};

}  // namespace quillmar
