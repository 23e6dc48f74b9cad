#pragma once

#include <string>
#include <vector>

#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

// The small parts of the tournament's panels.

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// One of the avatars to choose from. The message "Choose" stores it.
class TournamentAvatarButton : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnFrame() override;

 private:
  std::string avatar;
  engine::Ref<engine::Object> chosenMark;
};

/// Shows how the tournament stands in those of its parts that a panel has.
class TournamentStanding : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnLateFrame() override;

 private:
  engine::Ref<engine::Text> roundText, difficultyText, rivalText;
  engine::Ref<engine::Image> avatarImage, rivalImage, crownImage;
  /// By difficulty.
  std::vector<engine::Sprite> crowns;
};

/// Plays the tournament's music while it is active.
class TournamentMusic : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace quillmar
