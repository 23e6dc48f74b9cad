/*
 * Opens a battle without going through menus, taps units in it and describes it as JSON.
 * OpenBattle has Prepare set the static game data, shows the game and waits until RunningBattle
 * returns it. That function is the gate for the rest: it gives null until the game is fully
 * initialised, and its callers must handle that. DescribeBattle gathers the smaller Describe
 * functions into one object, where null marks something absent.
 */
#include "playtest/battle.h"

#include <fmt/core.h>

#include "battle/structures/statue.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "data/ranked/match_making_manager.h"
#include "data/ranked/pvp_manager.h"
#include "data/ranked/rank_data.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/levels/level.h"
#include "flow/scripted/tutorial_arrow.h"
#include "foundation/popups/popup_manager.h"
#include "platform/draw/camera.h"
#include "platform/draw/graphic.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/format.h"
#include "platform/ui/image.h"
#include "platform/ui/inspect.h"
#include "platform/ui/text.h"
#include "playtest/arguments.h"
#include "playtest/session.h"
#include "playtest/state.h"
#include "playtest/targets.h"

namespace playtest {
namespace {

using namespace engine;
using namespace quillmar;

constexpr float kSetUpPatience = 10;
/// Where a unit is tapped, above its feet.
constexpr float kTapHeight = 0.4f;
// A swipe and the wait after it take 1.3 seconds, so TapUnit gives up after about 16.
constexpr int kMostSwipes = 12;
constexpr float kSwipeSeconds = 0.3f, kGlideSeconds = 1;

// The result is in screen coordinates, which Tap and Drag take as they are. Output needs ToPixel
// first.
Vec2 PointOn(const Unit& unit) { return Camera::Main().WorldToScreen(unit.position().xy() + Vec2{0, kTapHeight}); }

Json DescribeUnit(const Session& session, const Unit& unit) {
  const Vec2 pixel = session.ToPixel(PointOn(unit));
  // Both a unit without a skeleton and an empty track 0 lead to a null "animation".
  const TrackEntry* playing = unit.skeletonAnimation ? unit.skeletonAnimation->Current(0) : nullptr;
  Json skins = Json::Array();
  for (const auto& piece : unit.equipments) skins.Append(piece.skinName);
  return Json::Object({{"id", unit.id},
                       {"type", std::string(EnumName(unit.prefabType))},
                       {"x", unit.position().x},
                       {"y", unit.position().y},
                       {"health", unit.health},
                       {"skins", skins},
                       {"animation", playing ? Json(playing->name().str()) : Json()},
                       {"pixel", Json::Array({RoundToInt(pixel.x), RoundToInt(pixel.y)})}});
}

// Structures are left out of "units"; the statue appears only through its health. "statue" and
// "selected" are null when the team has none.
Json DescribeSide(const Session& session, const Team& team) {
  Json units = Json::Array();
  for (const Unit* unit : team.units)
    if (!unit->IsStructure()) units.Append(DescribeUnit(session, *unit));
  return Json::Object({{"gold", team.gold},
                       {"population", team.population},
                       {"stance", std::string(EnumName(team.stance))},
                       {"statue", team.statue ? Json(team.statue->health) : Json()},
                       {"selected", team.unitSelected ? Json(team.unitSelected->id) : Json()},
                       {"units", units}});
}

// Selects a tournament level by name, where the word "tournament" stands for the level of the
// current tier. A tournament is started if none has begun, since the tier and the opponent are
// read from it.
void PrepareTournamentRound(const std::string& which) {
  TournamentData::Load();
  if (!TournamentData::hasStarted) TournamentData::StartTournament(0);
  const std::string name = which == "tournament" ? TournamentData::roundLevels.at(TournamentData::tier) : which;
  const auto& levels = TournamentData::data.levels;
  const auto round = std::ranges::find(levels, name, &TournamentData::LevelData::levelName);
  // An unknown name throws here, before the tournament's save slot is selected and the Game
  // statics are set.
  if (round == levels.end()) throw Failure(fmt::format("no battle is called \"{}\"", name));
  // Prepare has left the campaign's slot selected, so the slot must change before Reset is called.
  CampaignData::SetSaveSlot(CampaignData::TOURNAMENT_SAVE_SLOT);
  CampaignData::Reset();
  CampaignData::selectedLevel = CampaignData::kLevelCount;
  Game::GameType = GAME_TYPE::TOURNAMENT;
  Game::tournamentLevel = *round;
  Game::personalityToLoad = TournamentData::GetOpponent();
}

// Sets the static data that the game needs before it is shown. A whole number is tried first, then
// the two fixed words, and anything else is taken as a tournament name: "7" selects campaign level
// 7, while "tournament" goes on to PrepareTournamentRound.
void Prepare(const std::string& which) {
  CampaignData::SetSaveSlot(CampaignData::CAMPAIGN_SAVE_SLOT);
  CampaignData::Load();
  if (const std::optional<int> number = ParseInt(which)) {
    Game::GameType = GAME_TYPE::CAMPAIGN;
    CampaignData::selectedLevel = *number;
  } else if (which == "ranked") {
    Game::GameType = GAME_TYPE::RANKING;
    RankData::Load();
    // The opponent is chosen before OpenBattle shows the game and starts the ranked match.
    PvpManager::Instance()->SetOpponent(MatchMakingManager::Instance()->GetOpponent());
  } else if (which == "survival") {
    Game::GameType = GAME_TYPE::REDUVAZ_AVOZA;
    ReduvazAvozaData::SwitchToReduvazAvozaMode();
  } else {
    PrepareTournamentRound(which);
  }
}

/// The first of that kind in view, or else the first.
const Unit* FindUnit(const std::string& kind) {
  const Game* battle = RunningBattle();
  if (!battle) throw Failure("no battle is running");
  const Unit* found = nullptr;
  // The search goes on past a match that is out of view, because a later unit may be on screen.
  // The kind must be spelt exactly as EnumName gives it. The result is never null, as both
  // failures throw.
  for (const Unit* unit : battle->friendlyTeam->units) {
    if (EnumName(unit->prefabType) != kind) continue;
    if (Game::IsOnScreen(unit->position())) return unit;
    if (!found) found = unit;
  }
  if (!found) throw Failure(fmt::format("the player has no {}", kind));
  return found;
}

/// Pixels within which the arrow counts as in line with a control's centre, and as at its edge.
constexpr float kLinedUp = 1, kNearEdge = 16;

// Zero for a point inside the box. For a box from (0, 0) to (10, 10), the point (13, 14) lies 3
// and 4 outside, so its distance is 5.
float DistanceToBox(Vec2 point, const Box& box) {
  const Vec2 outside{std::max({box.min.x - point.x, 0.f, point.x - box.max.x}),
                     std::max({box.min.y - point.y, 0.f, point.y - box.max.y})};
  return outside.Length();
}

/// The lesson's arrow: the control nearest its tip (`aims`), whether it points towards that control's centre (`ahead`),
/// how far the tip stops short of the control (`gap`), how far the centre lies off the arrow's line (`offset`), how far
/// the tip stands off the nearer of the control's two centre lines (`skew`: at a corner it reads as pointing at the
/// neighbour), and how near the tip comes to any other control (`clearance`), in pixels; `linedUp` when it points at
/// that control's centre from just off its edge, well clear of the others. `rect` is where its picture is drawn now,
/// as it bobs, and `covers` lists the texts under it. None while it is hidden.
Json DescribeArrow(const Session& session) {
  const TutorialArrow* arrow = TutorialArrow::instance;
  if (!arrow || !arrow->object().activeInScene()) return {};
  const Vec2 tip = arrow->object().position().xy(), along = Vec2::FromDegrees(arrow->object().rotation());
  std::vector<ui::ControlInfo> controls = ui::ReachableControls();
  if (controls.empty()) return {};
  // After sorting, the first control is the one aimed at and the second is the nearest other one,
  // which sets the clearance.
  std::ranges::sort(controls, {}, [&](const ui::ControlInfo& control) { return DistanceToBox(tip, control.box); });
  const Vec2 toCentre = controls[0].box.centre() - tip;
  // The width of one screen unit in pixels. Taking the difference of two points cancels any shift
  // in the conversion. Lengths are worked out in screen units and multiplied by this for the
  // output.
  const float pixels = session.ToPixel({1, 0}).x - session.ToPixel({0, 0}).x;
  // The cross product with the arrow's direction gives the centre's distance from its line, and
  // the dot product below tells whether the centre lies in front. With a direction of (1, 0) and a
  // centre at (50, 3) from the tip, offset and skew are both 3 and `ahead` is true.
  const float offset = std::abs(along.x * toCentre.y - along.y * toCentre.x);
  const float skew = std::min(std::abs(toCentre.x), std::abs(toCentre.y));
  // With no other control to measure against, the canvas height stands in as a large clearance.
  const float clearance = controls.size() > 1 ? DistanceToBox(tip, controls[1].box) : kCanvasHeight;
  const bool ahead = along.x * toCentre.x + along.y * toCentre.y > 0;
  const float gap = DistanceToBox(tip, controls[0].box);
  // A gap of 0 means that the tip is inside the control, which does not count as lined up. At 2
  // pixels to a unit, a gap of 5 units is 10 pixels and passes the edge test, but the next control
  // must then be more than 10 units away.
  const bool linedUp = ahead && offset * pixels < kLinedUp && skew * pixels < kLinedUp && gap > 0 &&
                       gap * pixels < kNearEdge && clearance > 2 * gap;
  const Graphic* picture = arrow->object().GetInChildren<Graphic>();
  // Without a visible picture, "rect" is null and "covers" stays empty.
  const std::optional<Box> drawn = picture ? ui::VisibleBox(picture->object()) : std::nullopt;
  Json covers = Json::Array();
  for (const ui::TextInfo& text : ui::VisibleTexts())
    if (drawn && text.box.Overlaps(*drawn)) covers.Append(ShortPath(text.text->object()));
  return Json::Object({{"aims", ShortPath(*controls[0].object)},
                       {"linedUp", linedUp},
                       {"ahead", ahead},
                       {"gap", gap * pixels},
                       {"offset", offset * pixels},
                       {"skew", skew * pixels},
                       {"clearance", clearance * pixels},
                       {"rect", drawn ? PixelRect(session, *drawn) : Json()},
                       {"covers", covers}});
}

Json Face(const std::string& name, const Sprite& portrait) {
  return Json::Object({{"name", name}, {"portrait", portrait.path()}});
}

/// The other side as the top bar introduces it, or null when the bar shows the player's side alone.
Json DescribeOpponent(const Game& battle) {
  // The objects are found by name in the HUD's tree. Once the side is active, its "Avatar" and
  // "Name" children are used without a check, so renaming them in the HUD means changing them here
  // too.
  const Object* side = battle.hud ? battle.hud->object().Find("Opponent") : nullptr;
  if (!side || !side->activeInScene()) return {};
  const Image* avatar = side->Find("Avatar")->Get<Image>();
  return Face(side->Find("Name")->Get<Text>()->text(), avatar->sprite);
}

/// What the persona's speech bubble shows, or null while it is away.
Json DescribeTaunt(const Game& battle) {
  const Object* bubble = battle.hud ? battle.hud->personalityMessage.get() : nullptr;
  if (!bubble || !bubble->activeInScene()) return {};
  const auto* message = bubble->Get<PersonalityMessage>();
  // The keys are those of the opponent's description, with "words" added.
  Json face = Face(message->SpeakerName(), message->SpeakerPortrait());
  face.Set("words", bubble->Find("contents/words")->Get<Text>()->text());
  return face;
}

}  // namespace

// The caller does not own the battle.
Game* RunningBattle() { return Game::IsFullyInitialized ? Game::instance.get() : nullptr; }

// Counts the population afresh and compares it with the team's running figure. Three units of 1
// and a queued order of 2 must give 5. Without a battle there is nothing to check, and the first
// side that differs throws.
void CheckPopulations() {
  const Game* battle = RunningBattle();
  if (!battle) return;
  for (const Team* team : {battle->friendlyTeam, battle->enemyTeam}) {
    int counted = 0;
    for (const Unit* unit : team->units)
      if (!unit->IsStructure()) counted += unit->population;
    // An order counts from the moment it is queued, before its unit exists.
    for (const Team::UnitBuildQueue& order : team->buildQueue) counted += Unit::GetUnitData(order.type)->population;
    if (team->population == counted) continue;
    throw Failure(fmt::format("the {} side's population is {}, but its units and orders count {}",
                              team->IsFriendly() ? "friendly" : "enemy", team->population, counted));
  }
}

// Null when no battle is running. "winner" is null until the battle has a winning team.
Json DescribeBattle(const Session& session) {
  const Game* battle = RunningBattle();
  if (!battle) return {};
  const Team* winner = battle->winningTeam;
  return Json::Object({{"level", battle->level->object().name()},
                       {"started", battle->hasStarted},
                       {"seconds", battle->timeElapsed},
                       {"winner", winner ? Json(winner->IsFriendly() ? "friendly" : "enemy") : Json()},
                       {"camera", Camera::Main().object().position().x},
                       {"viewHeight", Camera::Main().View().size().y},
                       {"mines", static_cast<int>(battle->mines.size())},
                       {"barricades", static_cast<int>(battle->barricades.size())},
                       {"arrow", DescribeArrow(session)},
                       {"opponent", DescribeOpponent(*battle)},
                       {"taunt", DescribeTaunt(*battle)},
                       {"friendly", DescribeSide(session, *battle->friendlyTeam)},
                       {"enemy", DescribeSide(session, *battle->enemyTeam)}});
}

// Popups are hidden first because readiness requires that none is open. Prepare must come before
// Show, which then finds the mode and level already set.
void OpenBattle(Session& session, const std::string& which) {
  GamePlugins::PopupManager::HideAllPopups();
  Prepare(which);
  Game::Instance()->Show();
  const auto isReady = [] { return RunningBattle() && GamePlugins::PopupManager::Instance()->OpenPopups().empty(); };
  if (!session.WaitUntil(kSetUpPatience, isReady)) throw Failure("the battle was not set up");
  // Only a ranked battle is started here. For the other modes the function returns once the battle
  // is set up, so "started" may still be false.
  if (Game::GameType != GAME_TYPE::RANKING) return;
  PvpManager::Instance()->StartGame();
  Game::instance->StartGame();
}

void TapUnit(Session& session, const std::string& kind) {
  for (int swipe = 0; swipe < kMostSwipes; ++swipe) {
    // The unit is looked up again after each swipe, since time has passed: it may have died, or
    // another of its kind may have come into view. FindUnit throws if none is left.
    const Unit& unit = *FindUnit(kind);
    if (Game::IsOnScreen(unit.position())) return session.Tap(PointOn(unit));
    const Vec2 middle = ScreenSize() / 2;
    // The drag goes away from the unit to bring it closer. With the middle at x = 480 and the unit
    // to the right, it runs from 480 to 320, a sixth of the screen's width.
    session.Drag(middle, middle - Vec2{Sign(PointOn(unit).x - middle.x) * middle.x / 3, 0}, kSwipeSeconds);
    // The view gets time to glide on after the swipe before positions are read again.
    session.Wait(kGlideSeconds);
  }
  throw Failure(fmt::format("no {} came into view", kind));
}

}  // namespace playtest
