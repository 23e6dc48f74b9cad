#pragma once

#include <vector>

#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class ProfileUnitUI;

/// The player's roster and records, and the way to a new name or avatar.
class PopupProfile : public GamePlugins::BasePopup {
 public:
  struct TeamInfo {
    /// The hidden card that the others are copies of.
    engine::Ref<ProfileUnitUI> prefab;

    void Describe(engine::Fields& fields);
  };

  struct AnalysisInfo {
    engine::Ref<engine::Text> txtTotalPvpMatches, txtPvpWinRate, txtPvpElo, txtCampaignLvl, txtEndlessHighScore;

    void Describe(engine::Fields& fields);
  };

  /// Call it right after showing the popup.
  void Initialize();
  void SetTeamInfo();
  void SetAnalysisInfo() const;
  static void OnChangeNameClick();
  static void OnChangeAvatarClick();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnClose, btnChangeName, btnChangeAvatar;
  engine::Ref<engine::Text> txtTeamPower;
  TeamInfo teamInfo;
  AnalysisInfo analysisInfo;
  std::vector<engine::Ref<ProfileUnitUI>> cards;
};

/// A panel with the totals of gems and gold.
class PopupProfileDetail : public engine::Component {
 public:
  void Show();
  void Hide() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;

 private:
  engine::Ref<engine::Text> totalGems, totalGolds;
};

}  // namespace quillmar
