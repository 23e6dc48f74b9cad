/*
 * Stages the way into a ranked battle. `Initialize` draws the player's side, requests the opponent
 * and schedules `ShowOpponent`, which fills the other side and starts `IntroEnemy`. That routine
 * reveals the figures one by one and sets the countdown in `runtime`, which `OnFrame` runs down
 * before it calls `StartBattle`. There a screen change covers the swap from this popup to the
 * game, and the battle starts after it.
 */
#include "menus/ranked/popup_match_making.h"

#include <algorithm>
#include <numeric>

#include "data/audio/play_sound.h"
#include "data/profile/profile_data.h"
#include "data/profile/profile_manager.h"
#include "data/ranked/match_making_manager.h"
#include "data/ranked/pvp_manager.h"
#include "data/units/mix_skin.h"
#include "data/units/team_manager.h"
#include "flow/game.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/text/ui_extensions.h"
#include "menus/road/popup_change_screen.h"
#include "menus/save_slot.h"
#include "platform/core/random.h"
#include "platform/draw/particles.h"
#include "platform/skeleton/skeleton.h"
#include "platform/tween/animation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

using engine::Seconds;
using GamePlugins::PopupManager;
using sdk::UIExtensions::SetValue;

const bool kRegistered = engine::Register<PopupMatchMaking>();

// With five figures the whole show takes about 11 seconds: 3 of search, then 1 + 5 * (0.4 + 0.2) +
// 0.5 + 2 * 0.75 = 6 of intro, then 2 of countdown.
constexpr float kSearchSeconds = 3;
constexpr float kBeforeRevealSeconds = 1;
constexpr float kGatherSeconds = 0.4f;
constexpr float kStrikeSeconds = 0.2f;
constexpr float kAfterRevealSeconds = 0.5f;
constexpr float kHalfClashSeconds = 0.75f;
constexpr float kCountdownSeconds = 2;
constexpr float kCoverSeconds = 1;
constexpr float kFlourishSpeed = 0.3f;
constexpr std::size_t kSkinParts = 3;

/// The slots that take a side's colour.
constexpr std::array<std::string_view, 14> BaseSlot{"Hand_L", "Arm_L",  "Head",    "Leg_L1", "Leg_L2",
                                                    "Leg_L3", "Body",   "Leg_R1",  "Leg_R2", "Leg_R3",
                                                    "Arm_R",  "Hand_R", "Punch_R", "Punch_L"};

/// The giant first, then the others at random.
std::vector<int> RevealOrder(int count) {
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 0);
  // Starts at 1, so that place 0 stays in front. Each later place swaps with itself or one behind
  // it: with five places, drawing 3 for place 1 turns 0 1 2 3 4 into 0 3 2 1 4.
  for (int next = 1; next < count; ++next) std::swap(order[next], order[engine::Random::Range(next, count)]);
  return order;
}

}  // namespace

void PopupMatchMaking::UnitUI::Describe(engine::Fields& fields) {
  fields("_parent", _parent)("skeletonGraphic", skeletonGraphic)("fx", fx);
}

void PopupMatchMaking::UnitAnimations::Describe(engine::Fields& fields) {
  fields("giantAnimations", giantAnimations)("duzudivaAnimations", duzudivaAnimations);
  fields("videvizeveAnimations", videvizeveAnimations)("zadazodoAnimations", zadazodoAnimations);
  fields("archerAnimations", archerAnimations);
}

void PopupMatchMaking::Describe(engine::Fields& fields) {
  BasePopup::Describe(fields);
  fields("txtUserName", txtUserName)("imgUserAvatar", imgUserAvatar)("txtUserPower", txtUserPower);
  fields("txtOpponentName", txtOpponentName)("imgOpponentAvatar", imgOpponentAvatar);
  fields("txtOpponentPower", txtOpponentPower)("searching", searching);
  fields("listUserUnits", listUserUnits)("listOpponentUnits", listOpponentUnits)("unitAnimations", unitAnimations);
}

void PopupMatchMaking::Initialize() {
  PopupManager::Instance()->SetCamera();
  // Resets the other members to their defaults too, so `OnFrame` stays idle until the new intro
  // has finished.
  runtime = {.isFindingOpponent = true};

  const auto team = TeamManager::Instance();
  SetValue(txtUserName, ProfileManager::GetUserName());
  imgUserAvatar->sprite = ProfileManager::GetUserAvatar();
  SetValue(txtUserPower, team->GetUserTeamPower());
  SetupListUnits(listUserUnits, team->Team, false);
  DisableRightElements();
  CallLater("ShowOpponent", kSearchSeconds, [this] { ShowOpponent(); });

  LoadSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  RankData::Load();
  Game::GameType = GAME_TYPE::RANKING;
  // The answer is only stored here; `ShowOpponent` reads it when the search pause ends.
  MatchMakingManager::Instance()->CheckAndGetOpponent([this](const UserInfo& opponent) {
    runtime.isFindingOpponent = false;
    PvpManager::Instance()->SetOpponent(opponent);
  });
}

void PopupMatchMaking::SetupListUnits(const Side& listUnits, const Roster& team, bool isOpponent) {
  for (const UserUnitData& unit : team) {
    // A unit's place on its side is the index of its kind in `kShownKinds`, so an archer goes to
    // place 4 wherever it stands in the roster. Kinds that are not in the list are skipped.
    const auto kind = std::ranges::find(kShownKinds, unit.unitType);
    if (kind == kShownKinds.end()) continue;
    engine::Skeleton& figure = *listUnits[kind - kShownKinds.begin()].skeletonGraphic;
    std::vector<std::string> skins = unit.GetSkinNames();
    // The call below reads exactly three names, so a shorter list is padded with empty ones and a
    // longer one is cut.
    skins.resize(kSkinParts);
    MixSkin::MixingSkinGraphic(figure, skins[0], skins[1], skins[2]);
    SetColorSlot(isOpponent, figure);
  }
}

void PopupMatchMaking::SetColorSlot(bool isEnemy, engine::Skeleton& skeletonGraphic) {
  // The opponent's attachments carry a prefix before the slot name: "Hand_L" takes "Red/R_Hand_L"
  // there, and plain "Hand_L" on the player's side.
  const std::string prefix = isEnemy ? "Red/R_" : "";
  for (const std::string_view slot : BaseSlot) skeletonGraphic.SetAttachment(slot, prefix + std::string(slot));
}

void PopupMatchMaking::DisableRightElements() { SetRightElementsActive(false); }

void PopupMatchMaking::SetRightElementsActive(bool active) {
  // Switches the places, not the figures in them, which `IntroEnemy` turns on one at a time.
  for (const UnitUI& unit : listOpponentUnits) unit._parent->SetActive(active);
  txtOpponentName->object().SetActive(active);
  imgOpponentAvatar->object().SetActive(active);
  txtOpponentPower->object().SetActive(active);
  searching->SetActive(!active);
}

void PopupMatchMaking::ShowOpponent() {
  PlayPlainSound("ding", object().position());
  runtime.state = PopupState::MatchMaking;

  // `value()` throws if no opponent is set, so the answer to the request in `Initialize` must have
  // arrived by now.
  const UserInfo& opponent = PvpManager::Instance()->Opponent.value();
  SetValue(txtOpponentName, opponent.name);
  imgOpponentAvatar->sprite = ProfileData::GetAvatar(opponent.avatarId);
  SetValue(txtOpponentPower, opponent.teamPower);
  SetRightElementsActive(true);
  // Without a roster the figures keep the look they already have.
  if (opponent.Team) SetupListUnits(listOpponentUnits, *opponent.Team, true);
  StartRoutine(IntroEnemy());
}

engine::Routine PopupMatchMaking::IntroEnemy() {
  const std::vector<int> order = RevealOrder(std::ssize(listOpponentUnits));
  co_await Seconds(kBeforeRevealSeconds);
  for (const int place : order) {
    const UnitUI& unit = listOpponentUnits[place];
    // The effect runs for 0.4 seconds before the sound and 0.2 more before the figure appears, so
    // each figure comes out of its own effect.
    unit.fx->Play();
    co_await Seconds(kGatherSeconds);
    PlayPlainSound("Lightning", object().position());
    co_await Seconds(kStrikeSeconds);
    unit.skeletonGraphic->object().SetActive(true);
  }

  co_await Seconds(kAfterRevealSeconds);
  object().Require<engine::Animation>().Play("PopupMatchMaking_OpponentIntro");
  // The pause is split in two so that the sound falls in the middle of the 1.5 seconds.
  co_await Seconds(kHalfClashSeconds);
  PlayPlainSound("epic", {});
  co_await Seconds(kHalfClashSeconds);

  // `OnFrame` needs both this flag and a positive `matchMakingTime` before it counts.
  runtime.isCompletedIntro = true;
  SetAnimations();
  runtime.matchMakingTime = kCountdownSeconds;
}

void PopupMatchMaking::SetAnimations() const {
  SetUserUnitsAnimations(listUserUnits);
  SetUserUnitsAnimations(listOpponentUnits);
}

void PopupMatchMaking::SetUserUnitsAnimations(const Side& units) const {
  // Must stay in the order of `kShownKinds`, because the same index picks the figure and its
  // clips. A kind added there needs an entry here.
  const std::array clips{&unitAnimations.giantAnimations, &unitAnimations.duzudivaAnimations,
                         &unitAnimations.videvizeveAnimations, &unitAnimations.zadazodoAnimations,
                         &unitAnimations.archerAnimations};
  for (std::size_t place = 0; place < units.size(); ++place) {
    engine::Skeleton& figure = *units[place].skeletonGraphic;
    figure.timeScale = kFlourishSpeed;
    figure.Play(0, engine::Random::Pick(*clips[place]), false);
  }
}

void PopupMatchMaking::OnFrame() {
  // Once the countdown has run out, the last condition holds on every later frame, which keeps
  // `StartBattle` from being called again.
  if (!runtime.isCompletedIntro || runtime.state != PopupState::MatchMaking || runtime.matchMakingTime <= 0) return;
  runtime.matchMakingTime -= engine::Time::Delta();
  if (runtime.matchMakingTime > 0) return;
  runtime.isCompleted = true;
  StartBattle();
}

void PopupMatchMaking::StartBattle() {
  // Runs while the screen is covered, so the change from popup to game is not seen.
  const auto onCovered = [this] {
    PopupManager::Instance()->RemoveCamera();
    Hide();
    Game::Instance()->Show();
  };
  // Captures nothing of this popup, which has already been hidden when this runs.
  const auto onUncovered = [] {
    PopupManager::HideAllPopups();
    PvpManager::Instance()->StartGame();
    Game::Instance()->StartGame();
  };
  PopupManager::ShowPopup<PopupChangeScreen>(engine::Owned(this, onCovered), onUncovered)
      ->Initialize(kCoverSeconds, true);
}

}  // namespace quillmar
