#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/units/user_unit_data.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Image;
class ParticleSystem;
class Skeleton;
class Text;
}  // namespace engine

namespace quillmar {

/// Presents both sides of a ranked battle and then starts it. The opponent is known at once; the pauses are for show.
class PopupMatchMaking : public GamePlugins::BasePopup {
 public:
  enum class PopupState { Intro, MatchMaking };

  struct Variables {
    /// The countdown after the intro, in seconds.
    float matchMakingTime = 0;
    PopupState state = PopupState::Intro;
    bool isFindingOpponent = false, isCompletedIntro = false, isCompleted = false;
  };

  /// The place of one figure.
  struct UnitUI {
    engine::Ref<engine::Object> _parent;
    engine::Ref<engine::Skeleton> skeletonGraphic;
    engine::Ref<engine::ParticleSystem> fx;

    void Describe(engine::Fields& fields);
  };

  /// The flourishes from which each kind draws one.
  struct UnitAnimations {
    std::vector<engine::Name> giantAnimations, duzudivaAnimations, videvizeveAnimations, zadazodoAnimations,
        archerAnimations;

    void Describe(engine::Fields& fields);
  };

  /// The kinds shown, in the order of a side's places.
  static constexpr std::array kShownKinds{UnitType::GIANT, UnitType::DUZUDIVA, UnitType::VIDEVIZEVE, UnitType::ZADAZODO,
                                          UnitType::ARCHER};
  using Side = std::array<UnitUI, kShownKinds.size()>;

  /// Call once, right after showing it. There is no way back: the battle follows.
  void Initialize();
  void ShowOpponent();
  static void SetupListUnits(const Side& listUnits, const Roster& team, bool isOpponent);
  static void SetColorSlot(bool isEnemy, engine::Skeleton& skeletonGraphic);
  void SetUserUnitsAnimations(const Side& units) const;
  void SetAnimations() const;
  void DisableRightElements();
  void StartBattle();

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

 private:
  engine::Routine IntroEnemy();
  void SetRightElementsActive(bool active);

  Variables runtime;
  engine::Ref<engine::Text> txtUserName, txtUserPower, txtOpponentName, txtOpponentPower;
  engine::Ref<engine::Image> imgUserAvatar, imgOpponentAvatar;
  /// Stands in for the opponent until it is shown.
  engine::Ref<engine::Object> searching;
  Side listUserUnits, listOpponentUnits;
  UnitAnimations unitAnimations;
};

}  // namespace quillmar
