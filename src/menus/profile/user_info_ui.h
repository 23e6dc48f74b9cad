#pragma once

#include <string>

#include "data/menu_seam.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// A badge with a player's name, avatar, frame and team power, any of which it may lack. The player's own
/// (`isOriginalUser`) fills itself and follows the profile's events; another player's is filled by its owner.
class UserInfoUI : public engine::Component, public ProfileEvents {
 public:
  void Initialize(const std::string& name, engine::Sprite avatarSprite, engine::Sprite frameSprite);
  void SetName(const std::string& name);
  void SetAvatar(engine::Sprite sprite);
  void SetFrame(engine::Sprite sprite);
  /// Counts from the number shown to this one within about a second.
  void SetTeamPower(int teamPower);
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CountPower(int shown, int target);

  engine::Ref<engine::Image> imgAvatar, imgFrame;
  engine::Ref<engine::Text> txtName, txtTeamPower;
  bool isOriginalUser = false;
  engine::RoutineHandle counting;
};

}  // namespace quillmar
