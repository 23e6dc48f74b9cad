/*
 * Sets up the two teams, places mines, barricades and effects, and clears everything away after a
 * battle. Most objects come from `AssetCache`, so its loading must have finished, and `ClearField`
 * returns them to their pools. The statues are destroyed instead, and the teams are owned here and
 * looked up through plain references.
 */
#include "battle/seam/battlefield.h"

#include "battle/control/user_interface.h"
#include "battle/effects/small_effects.h"
#include "battle/mining/mine.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/level_rules.h"
#include "battle/structures/barricade.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "platform/draw/camera.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace quillmar {
namespace {

/// The next battle is set up afresh, on a scaled clock that starts again at zero.
const bool kCleared = engine::Scene::WhenCleared([] {
  Battlefield::GameType = GAME_TYPE::CAMPAIGN;
  Battlefield::IsFullyInitialized = Battlefield::IsGameCompleted = false;
  Battlefield::timeStartLevel = 0;
});

}  // namespace

using engine::Object;
using engine::Vec2;
using engine::Vec3;

Battlefield::Battlefield() = default;

Battlefield::~Battlefield() {
  // A battlefield that has since taken over as `current` is left in place.
  if (current == this) current = nullptr;
}

float Battlefield::ScreenWidth() { return engine::Camera::Main().View().size().x; }

bool Battlefield::IsOnScreen(Vec3 position) {
  const engine::Box view = engine::Camera::Main().View();
  // Only the horizontal position counts, and a point exactly on the edge is outside.
  return view.min.x < position.x && position.x < view.max.x;
}

Object* Battlefield::SpawnEffect(engine::Name effectName, int /*sortingOrder*/, Vec3 location,
                                 engine::SortingLayer layer) {
  // Nothing is taken from the pool for an effect out of view, so a caller must be ready for null.
  if (!IsOnScreen(location)) return nullptr;
  Object& effect = AssetCache::GetEffect(effectName);
  if (auto* renderer = effect.Get<engine::Graphic>()) renderer->sortingLayer = layer;
  effect.SetPosition(location);
  return &effect;
}

Object& Battlefield::ShowPopUp(engine::Name effectName, Vec2 position, std::string_view text) {
  Object& effect = AssetCache::GetEffect(effectName);
  if (current && current->screenSpaceCanvas) effect.SetParent(current->screenSpaceCanvas, false);
  // Set after the parent, so that hanging it on the canvas cannot shift it.
  effect.SetPosition(position);
  if (text.empty()) return effect;
  if (auto* label = effect.GetInChildren<engine::Text>(true)) label->SetText(std::string(text));
  return effect;
}

// Needs the level's rules, both walls and both statues in place. The sides face each other with
// directions 1 and -1, and both must exist before either learns of its enemy.
void Battlefield::CreateTeams() {
  LevelRules& level = *LevelRules::current;
  friendlySide = std::make_unique<Team>(*screenEdgeLeft, *friendlyWall, 1, *friendlyStatue, level.friendlyTeam);
  friendlyTeam = friendlySide.get();
  enemySide = std::make_unique<Team>(*screenEdgeRight, *enemyWall, -1, *enemyStatue, level.enemyTeam);
  enemyTeam = enemySide.get();
  friendlyTeam->SetEnemy(enemyTeam);
  enemyTeam->SetEnemy(friendlyTeam);
}

void Battlefield::UpdateTeams() {
  friendlyTeam->Update();
  enemyTeam->Update();
}

Mine& Battlefield::InitMine(Vec2 position, const Team* team) {
  // With a team the given x is shifted by an amount that depends on y; without one it is used as
  // it stands.
  if (team) position.x += team->GetXOffsetFromY(position.x, position.y);
  Mine& mine = AssetCache::GetGameObject("Mine").Require<Mine>();
  mine.object().SetPosition(Vec3(position));
  // Must follow the placing, because the mine sizes itself for where it stands.
  mine.Initialized();
  mines.push_back(&mine);
  return mine;
}

Barricade& Battlefield::InitBarricade(int direction) {
  auto& barricade = dynamic_cast<Barricade&>(*Unit::CreateUnit(UnitType::BARRICADE));
  // Statues at -20 and 30 put it at 5.
  const float middle = (friendlyStatue->position().x + enemyStatue->position().x) / 2;
  barricade.object().SetPosition(Vec3(middle, kBandMiddle, 0));
  barricade.object().SetLocalScale({static_cast<float>(direction), 1});
  // It belongs to no team, so code that handles units must allow for a null one here.
  barricade.Init(nullptr);
  barricades.push_back(&barricade);
  return barricade;
}

void Battlefield::InitStars() {
  star = &AssetCache::GetGameObject("Star");
  enemyStar = &AssetCache::GetGameObject("EnemyStar");
  star->SetActive(false);
  enemyStar->SetActive(false);
}

void Battlefield::StatueFall() {
  // The statue that falls is the loser's; without a winner nothing happens.
  const Statue* statue = winningTeam ? winningTeam->enemyTeam->statue.get() : nullptr;
  if (!statue) return;
  const auto& effect = AssetCache::GetEffect<StatueDeath>("StatueDeath");
  const float y = statue->position().y;
  // The y also serves as depth.
  effect.object().SetPosition(Vec3(statue->HitBox().centre().x, y, y));
  // The last fall left the carrier lying down.
  effect.statueParent->SetLocalPosition(Vec2());
  effect.statueParent->SetLocalRotation(0);
  // Hung on the carrier only after that has been set upright, so the statue starts the fall from a
  // straight position.
  statue->object().SetParent(effect.statueParent);
}

void Battlefield::ClearField() {
  // The selection is dropped while its unit is still in play, before the pools take the units
  // back.
  if (UserInterface::instance) UserInterface::instance->DeselectUnit();
  AssetCache::PutAllPool();
  mines.clear();
  barricades.clear();
  for (Statue* statue : {friendlyStatue.get(), enemyStatue.get()})
    if (statue) statue->object().Destroy();
  hasStarted = false;
  // The references are emptied before the teams they point to are destroyed just below.
  friendlyTeam = enemyTeam = winningTeam = nullptr;
  friendlySide.reset();
  enemySide.reset();
}

}  // namespace quillmar
