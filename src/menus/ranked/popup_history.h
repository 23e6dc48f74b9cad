/*
 * Declares the ranked history popup and the row it repeats for each match. The popup keeps the
 * matches it last received apart from the rows that draw them, and each row works from its own
 * copy of a match.
 */
#pragma once

#include <vector>

#include "data/ranked/match_info.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace quillmar {

class UserInfoUI;

/// One match of the history.
class MatchInfoUI : public engine::Component {
 public:
  void Initialize(const MatchInfo& match);
  // Reads the clock once per call; the text does not age by itself in between.
  void UpdateDiffTime();
  /// Only uses up the offer.
  void Revenge();
  void Hide() { object().SetActive(false); }

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<UserInfoUI> userInfoUI;
  engine::Ref<engine::Text> txtAttackTime, txtDiffScore;
  engine::Ref<engine::Button> btnRevenge;
  MatchInfo matchInfo;
};

/// Lists the player's last ranked matches.
class PopupHistory : public GamePlugins::BasePopup {
 public:
  void Initialize();
  void ShowMatches();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> btnClose;
  engine::Ref<MatchInfoUI> matchInfoUIPrefab;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> emptyNotice, noServerNotice;
  // Replaced as a whole by each answer, so `ShowMatches` can redraw without asking again.
  std::vector<MatchInfo> matches;
  std::vector<engine::Ref<MatchInfoUI>> uiMatches;
};

}  // namespace quillmar
