#pragma once

#include <vector>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Image;
class Polyline;
class Text;
}  // namespace engine

namespace quillmar {

/// One level's dot on the campaign's map.
class LevelUI : public engine::Component {
 public:
  void Initialize(int number, int currentLevel);

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  void ShowInfo() const;

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> imgLevelCircle, imgCurrentLevel;
  /// Shown on a level not yet reached.
  engine::Ref<engine::Image> imgLock;
  engine::Ref<engine::Button> btnLevel;
  int level = 0;
};

/// The campaign's map: a dot for each level, joined by a line.
class PopupSelectLevel : public GamePlugins::BasePopup {
 public:
  void Initialize();

  void Describe(engine::Fields& fields) override;

 private:
  std::vector<engine::Ref<LevelUI>> points;
  /// On the dots' parent.
  engine::Ref<engine::Polyline> lineRender;
};

/// A level's objective, and the button that plays it.
class PopupLevelInfo : public GamePlugins::BasePopup {
 public:
  void Initialize(int number, std::string_view descriptionKey);
  void StartGame() const;

  void OnCloseClick() override;
  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnPlay;
  engine::Ref<engine::Text> txtTitle, txtDescription;
  int level = 1;
};

}  // namespace quillmar
