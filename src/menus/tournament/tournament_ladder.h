#pragma once

#include <string_view>
#include <vector>

#include "data/tournament/tournament_data.h"
#include "platform/scene/component.h"

namespace engine {
class Animator;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace quillmar {

class TournamentMenu;

/// One place of the bracket.
class TournamentCard : public engine::Component {
 public:
  /// For a round that is still ahead.
  void Clear();
  void Show(const std::string& name, engine::Sprite portrait, bool isPlayer);
  void Trigger(std::string_view trigger);

  void Describe(engine::Fields& fields) override;

  /// Marks the player's present place.
  engine::Ref<engine::Object> star;
  engine::Ref<engine::Animator> animator;

 private:
  engine::Ref<engine::Object> face;
  engine::Ref<engine::Image> profileImage;
  engine::Ref<engine::Text> nameText;
};

/// The bracket as a tree of cards, the winner's first. It replays the last result, glides to the player's next match,
/// and starts that battle or hands out the crown.
class TournamentLadder : public engine::Component {
 public:
  void FillTournamentLadder();
  /// Moves the view that fraction of the way to the player's match, once the opening sequence is over.
  void MoveScreenToPlayer(float rate);
  /// Only while there is an opponent.
  static void PlayNextRound();
  /// Only once the tournament is won.
  static void ContinueIfTournamentFinished();
  /// Draws a new bracket.
  void Reset();
  static const TournamentData::LevelData& getLevelToLoad();

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override { CancelCalls(); }

 private:
  void FillCard(TournamentCard& card, int round, PersonalityRecord::Type kind);
  void MarkCurrentRound(TournamentCard& card, PersonalityRecord::Type kind);
  void MarkPastRound(TournamentCard& card, PersonalityRecord::Type kind);
  engine::Sprite PortraitOf(PersonalityRecord::Type kind) const;
  void ShowComingRound();

  float SecondsOpen() const { return engine::Time::RealNow() - timeSinceScreenOpened; }
  /// Where the content must stand to show a match; `leavesRoom` shifts the view toward the winner's place.
  engine::Vec2 ViewOf(const TournamentCard& own, const TournamentCard* other, bool leavesRoom) const;

  void AnimatePreviousRoundLoserDelayed() { StartRoutine(AnimatePreviousRound()); }
  engine::Routine AnimatePreviousRound();
  void AnimateCurrentRoundWinnersDelayed() { AnimateCurrentRound(); }
  void AnimateCurrentRound();

  engine::Ref<TournamentMenu> tournamentMenu;
  engine::Ref<engine::Text> levelTitle, levelDescription, opponentName, continueText;
  engine::Ref<engine::Image> opponentProfileImage;
  /// The one shows the coming round, and the other the crown when there is none.
  engine::Ref<engine::Object> roundPanel, crownPanel;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Object> gameLadderTransform, boundingBoxOfLadder;

  engine::Ref<TournamentCard> playerCard, opponentCard, winnerCard, previousRoundCard, previousRoundOpponentCard;
  /// The other cards of the current round.
  std::vector<engine::Ref<engine::Animator>> winners;
  /// Readings of the real clock.
  float timeSinceScreenOpened = 0, lastDragTime = 0;
};

}  // namespace quillmar
