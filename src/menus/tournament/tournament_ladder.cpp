/*
 * Draws the tournament tree as a ladder of cards, plays the result of the last round and starts
 * the next battle. Enabling it fills the cards from the tree, picks out the player's and
 * opponent's cards of the current and previous rounds, and schedules the animations. OnFrame then
 * moves the view from the old match to the new one, and later lets the player scroll. The buttons
 * reach it as messages. Rounds are numbered from the top, with 0 as the winner's place, so tier
 * falls as the player advances.
 */
#include "menus/tournament/tournament_ladder.h"

#include <algorithm>

#include "data/audio/play_sound.h"
#include "data/audio/sound_manager.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/road/popup_change_screen.h"
#include "menus/save_slot.h"
#include "menus/tournament/portraits.h"
#include "menus/tournament/tournament_menu.h"
#include "platform/core/random.h"
#include "platform/text/terms.h"
#include "platform/tween/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::terms::Translate;
using sdk::UIExtensions::SetValue;
using Kind = PersonalityRecord::Type;

const bool kRegistered = engine::Register<TournamentLadder, TournamentCard>();

// The opening sequence, in seconds since the ladder was enabled.
constexpr float kLoserFallsAt = 0.5f, kGlideBeginsAt = 3, kMatchLightsAt = 3.2f, kScrollingBeginsAt = 4;
// The loser falls at 0.5 seconds, so the player's card moves on at about 1 second, well before the
// view leaves that match at 3.
constexpr float kFallSeconds = 0.5f;
constexpr float kDriftDelaySeconds = 1;
// Fractions of the way, each frame.
constexpr float kGlideRate = 0.1f, kDriftRate = 0.025f;
constexpr float kViewWidthsToMatch = 1 / 3.5f;

constexpr float kOwnPortraitLift = 3.2f, kOwnPortraitScale = 1.1f;
/// A tournament battle has every kind of unit, like the campaign's last.
constexpr int kCampaignLevel = CampaignData::kLevelCount;
constexpr int kEliminatePriority = 1;

// A persona may be null, as when no opponent is left, and then matches no kind.
bool IsKind(const Persona& persona, Kind kind) { return persona && persona->type == kind; }

}  // namespace

void TournamentCard::Describe(engine::Fields& fields) {
  fields("profileImage", profileImage)("star", star)("nameText", nameText)("animator", animator)("face", face);
}

void TournamentCard::Clear() {
  face->SetActive(false);
  star->SetActive(false);
  SetValue(nameText, "");
  profileImage->SetEnabled(false);
}

void TournamentCard::Show(const std::string& name, engine::Sprite portrait, bool isPlayer) {
  face->SetActive(true);
  SetValue(nameText, name);
  // Without a picture the image stays disabled, as Clear left it, and the card shows only the
  // name.
  if (!portrait) return;
  profileImage->SetEnabled(true);
  profileImage->sprite = portrait;
  engine::Object& picture = profileImage->object();
  picture.SetAnchoredPosition({picture.anchoredPosition().x, isPlayer ? kOwnPortraitLift : 0});
  picture.SetLocalScale(isPlayer ? kOwnPortraitScale : 1);
}

void TournamentCard::Trigger(std::string_view trigger) { animator->SetTrigger(trigger); }

// PortraitOf reads the menu's avatars through this pointer, so the ladder has to sit beneath a
// TournamentMenu.
void TournamentLadder::OnCreate() { tournamentMenu = object().GetInParents<TournamentMenu>(); }

void TournamentLadder::Describe(engine::Fields& fields) {
  fields("levelTitle", levelTitle)("levelDescription", levelDescription);
  fields("opponentName", opponentName)("opponentProfileImage", opponentProfileImage)("continueText", continueText);
  fields("roundPanel", roundPanel)("crownPanel", crownPanel)("scrollRect", scrollRect);
  fields("gameLadderTransform", gameLadderTransform)("boundingBoxOfLadder", boundingBoxOfLadder);
}

void TournamentLadder::Listen(engine::Messages& messages) {
  messages("PlayNextRound", PlayNextRound)("ContinueIfTournamentFinished", ContinueIfTournamentFinished);
  // A scroll counts as a drag, so it also holds off the drift back to the player.
  messages("Reset", [this] { Reset(); })("Scroll", [this] { lastDragTime = engine::Time::RealNow(); });
}

void TournamentLadder::OnEnable() {
  FillTournamentLadder();
  LoadSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  CallLater("AnimateCurrentRoundWinnersDelayed", kMatchLightsAt, [this] { AnimateCurrentRoundWinnersDelayed(); });
  CallLater("AnimatePreviousRoundLoserDelayed", kLoserFallsAt, [this] { AnimatePreviousRoundLoserDelayed(); });
  // Holds the moment of opening, not a duration. It is set before the first move, which depends on
  // how long the ladder has been open.
  timeSinceScreenOpened = engine::Time::RealNow();
  MoveScreenToPlayer(1);
  SetValue(continueText, Translate(TournamentData::HasWonTournament() ? "RECEIVE CROWN" : "PLAY NEXT ROUND"));
}

void TournamentLadder::FillTournamentLadder() {
  // Cards are paired with the tree purely by order: the winner's card first, then the entries of
  // round 1, round 2 and so on. Too few cards make at() throw.
  const std::vector<TournamentCard*> cards = object().GetAllInChildren<TournamentCard>(true);
  winners.clear();
  winnerCard = cards.at(0);
  // Filling takes the first match for each of these, so they have to be null again before a
  // refill.
  playerCard = opponentCard = previousRoundCard = previousRoundOpponentCard = nullptr;

  std::size_t next = 0;
  for (int round = 0; round < std::ssize(TournamentData::tournamentTree); ++round)
    for (const Kind kind : TournamentData::tournamentTree[round]) FillCard(*cards.at(next++), round, kind);
  ShowComingRound();
}

void TournamentLadder::FillCard(TournamentCard& card, int round, Kind kind) {
  card.Clear();
  const int tier = std::max(TournamentData::tier, 0);
  // Rounds above the current one have no result yet. With tier 2, rounds 0 and 1 stay blank, round
  // 2 is the current one and round 3 onward is past. A negative tier counts as 0.
  if (round < tier) return;

  const auto& personas = TournamentData::data.personalities;
  const auto persona = personas.find(kind);
  card.Show(persona == personas.end() ? std::string() : persona->second->name, PortraitOf(kind), kind == Kind::PLAYER);
  if (round == tier) {
    MarkCurrentRound(card, kind);
  } else {
    MarkPastRound(card, kind);
  }
}

void TournamentLadder::MarkCurrentRound(TournamentCard& card, Kind kind) {
  if (!playerCard && kind == Kind::PLAYER) {
    playerCard = &card;
    card.star->SetActive(true);
  } else if (!opponentCard && IsKind(TournamentData::GetOpponent(), kind)) {
    opponentCard = &card;
  } else {
    // Cards in this round that belong to neither side of the player's match are the winners of
    // other matches.
    winners.push_back(card.animator);
    return;
  }
  const bool isFirstRound = TournamentData::tier + 1 == TournamentData::NUM_ROUNDS;
  // In the opening round there is no earlier result to play first, so the two cards are not held
  // back for a reveal.
  if (!isFirstRound) card.Trigger("ToBeRevealed");
}

void TournamentLadder::MarkPastRound(TournamentCard& card, Kind kind) {
  // Rounds are filled in rising order and the player is in more than one past round, so taking
  // only the first match picks the round finished last.
  if (!previousRoundOpponentCard && IsKind(TournamentData::GetOpponent(1), kind)) previousRoundOpponentCard = &card;
  if (!previousRoundCard && kind == Kind::PLAYER) previousRoundCard = &card;
  if (TournamentData::HasWonTournament()) return;
  // Someone who is in a past round but missing from the current one has been knocked out. The
  // check above comes first because after a win there is no current round to compare with.
  if (std::ranges::count(TournamentData::tournamentTree[TournamentData::tier], kind) == 0)
    card.Trigger("AlreadyEliminated");
}

engine::Sprite TournamentLadder::PortraitOf(Kind kind) const {
  const std::string name = PortraitName(kind);
  // The menu's own pictures come first. Failing that, the player is looked up by the chosen avatar
  // and others by their kind.
  if (const auto known = tournamentMenu->avatars.find(name); known != tournamentMenu->avatars.end())
    return known->second;
  return FindPortrait(kind == Kind::PLAYER ? TournamentData::avatar : name);
}

void TournamentLadder::ShowComingRound() {
  const Persona opponent = TournamentData::GetOpponent();
  roundPanel->SetActive(static_cast<bool>(opponent));
  crownPanel->SetActive(!opponent);
  // With no opponent left, the crown panel replaces the round panel and there is no level to
  // describe.
  if (!opponent) return;
  const TournamentData::LevelData& level = getLevelToLoad();
  SetValue(levelTitle, Translate(level.levelTitle));
  SetValue(levelDescription, Translate(level.levelDescription));
  SetValue(opponentName, opponent->name);
  if (const engine::Sprite figure = FindFullFigure(opponent->type)) opponentProfileImage->sprite = figure;
}

const TournamentData::LevelData& TournamentLadder::getLevelToLoad() {
  const auto& levels = TournamentData::data.levels;
  const int tier = TournamentData::tier;
  // The level stored for this round is found by its name. A tier outside the stored list, or a
  // name that no level has, falls through to a random pick.
  if (tier >= 0 && tier < std::ssize(TournamentData::roundLevels)) {
    const auto found =
        std::ranges::find(levels, TournamentData::roundLevels[tier], &TournamentData::LevelData::levelName);
    if (found != levels.end()) return *found;
  }
  return engine::Random::Pick(levels);
}

void TournamentLadder::OnFrame() {
  const bool isOpening = SecondsOpen() <= kScrollingBeginsAt;
  scrollRect->SetEnabled(!isOpening);
  if (scrollRect->IsDragging()) lastDragTime = engine::Time::RealNow();
  // During the first 4 seconds the view is moved every frame with scrolling off. After that it
  // drifts back only once the player has left it alone for more than a second.
  if (isOpening || engine::Time::RealNow() - lastDragTime > kDriftDelaySeconds) MoveScreenToPlayer(kDriftRate);
}

// The view has three stages: it is held on the previous match until 3 seconds, glides to the
// current one until 4, and then follows at the caller's rate. Without a previous match the glide
// starts at once. A rate is a share of the remaining way, so at 0.1 a gap of 100 shrinks to 90,
// then 81, which slows the move as it arrives.
void TournamentLadder::MoveScreenToPlayer(float rate) {
  if (!playerCard) return;
  engine::Vec2 target;
  if (previousRoundCard && SecondsOpen() < kGlideBeginsAt) {
    // The previous match was played at tier + 1, so tier > 0 here is the same test as tier > 1 for
    // the current match.
    target = ViewOf(*previousRoundCard, previousRoundOpponentCard, TournamentData::tier > 0);
    rate = 1;
  } else {
    target = ViewOf(*playerCard, opponentCard, TournamentData::tier > 1);
    if (SecondsOpen() < kScrollingBeginsAt) rate = kGlideRate;
  }
  gameLadderTransform->SetLocalPosition(engine::Lerp(gameLadderTransform->localPosition().xy(), target, rate));
  scrollRect->SetNormalizedPosition(scrollRect->NormalizedPosition());  // back within the ends
}

engine::Vec2 TournamentLadder::ViewOf(const TournamentCard& own, const TournamentCard* other, bool leavesRoom) const {
  const auto placeOf = [](const TournamentCard& card) { return card.object().localPosition().xy(); };
  // Aims at the midpoint of the match, or at the player's card alone if the opponent has none.
  engine::Vec2 match = other ? (placeOf(own) + placeOf(*other)) / 2 : placeOf(own);
  if (leavesRoom) {
    // Shifts the view toward the winner's card to show what lies ahead. A box 700 wide and a card
    // 60 wide give 200 - 60 = 140, scaled by the sideways part of the direction. It reads
    // playerCard, so the null check in MoveScreenToPlayer has to come first.
    const float towardWinner = (placeOf(*winnerCard) - placeOf(*playerCard)).Normalized().x;
    match.x += towardWinner * (boundingBoxOfLadder->size().x * kViewWidthsToMatch - playerCard->object().size().x);
  }
  // Negated because the ladder moves, not the view: a match centred at x = 200 is brought to the
  // middle by placing the ladder at -200.
  return -match;
}

// The pause lets the loser's fall finish before the player's card moves on.
engine::Routine TournamentLadder::AnimatePreviousRound() {
  if (previousRoundOpponentCard) {
    previousRoundOpponentCard->Trigger("Eliminated");
    PlayScreenSound("Eliminate", 1, kEliminatePriority);
  }
  co_await engine::Seconds(kFallSeconds);
  if (previousRoundCard) previousRoundCard->Trigger("Progress");
}

void TournamentLadder::AnimateCurrentRound() {
  if (playerCard) playerCard->Trigger("Highlight");
  if (opponentCard) opponentCard->Trigger("Highlight");
}

void TournamentLadder::PlayNextRound() {
  // After the last round there is no opponent, and a press does nothing.
  if (!TournamentData::GetOpponent()) return;
  SoundManager::PlayClickButton();
  TournamentData::Load();
  // The slot is chosen before Reset and Save so that they act on the tournament's save and leave
  // the campaign's alone. Level and difficulty follow Reset, which would otherwise undo them.
  CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  CampaignData::Reset();
  CampaignData::level = CampaignData::selectedLevel = kCampaignLevel;
  CampaignData::SetDifficulty(TournamentData::difficulty);
  CampaignData::Save();

  // The battle's type, level and opponent are in place before the screen change that leads into
  // it.
  Game::GameType = GAME_TYPE::TOURNAMENT;
  Game::tournamentLevel = getLevelToLoad();
  Game::personalityToLoad = TournamentData::GetOpponent();
  GamePlugins::PopupManager::SequenceHidePopup();
  PopupChangeScreen::CoverBattleStart({});
}

void TournamentLadder::ContinueIfTournamentFinished() {
  // The counterpart of PlayNextRound's check: this one acts only once the tournament is won.
  if (!TournamentData::HasWonTournament()) return;
  TournamentData::FinishTournament();
  TournamentMenu::Open();
}

void TournamentLadder::Reset() {
  TournamentData::Reset();
  // The cards still show the old tree, and the stored card pointers follow it, so both are
  // rebuilt.
  FillTournamentLadder();
}

}  // namespace quillmar
