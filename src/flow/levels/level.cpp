/*
 * Builds a level's battlefield and then runs its rules frame by frame. `LoadLevel` makes the level
 * current, loads the scenery, places statues and walls and sets the difficulty; `LoadAi` later
 * needs both teams, to which it gives their gold. `UpdateLevel` waits for the set-up and for the
 * start, then advances the reinforcement clock, the enemy's decisions, the win rule, the spawns
 * and the tips. Once there is a winner, it only moves the camera.
 */
#include "flow/levels/level.h"

#include "battle/pools/asset_cache.h"
#include "battle/structures/statue.h"
#include "battle/teams/personality.h"
#include "battle/teams/team.h"
#include "battle/teams/team_ai.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "platform/core/log.h"
#include "platform/draw/camera.h"

namespace quillmar {
namespace {

using engine::Object;
using engine::Vec3;

const bool kRegistered = engine::Register<Level>();

/// From the ends of the field.
constexpr float kStatueDistance = 7, kWallDistance = 1.7f;
constexpr float kWallZ = -1;
/// The last level in which the template chooses the player's kinds.
constexpr int kLastLevelWithLockedUnits = 11;
// A level with this title has its enemy statue's health computed from the selected level instead
// of taken from the template.
constexpr std::string_view kScalingTitle = "rand_level";
constexpr int kStatueHealthPerLevel = 100, kStatueBaseHealth = 50;
// In a last-man-standing battle, a side with no units yet would otherwise lose at once.
constexpr float kSecondsBeforeCounting = 1;
constexpr float kCameraEase = 0.1f;

/// The enemy's things face left.
void Place(Object& object, float x, float z, int direction) {
  object.SetPosition(Vec3(x, Battlefield::kBandMiddle, z));
  // Taking the absolute value first makes `direction` alone decide the facing, so an object that
  // is already mirrored is not turned back: a scale of -2 with direction 1 becomes 2.
  const engine::Vec2 scale = object.localScale();
  object.SetLocalScale({std::abs(scale.x) * static_cast<float>(direction), scale.y});
}

}  // namespace

Game& Level::game() { return *Game::instance; }

void Level::Describe(engine::Fields& fields) {
  LevelRules::Describe(fields);
  fields("title", title)("description", description)("toWin", toWin)("tip", tip);
  fields("backgroundMusic", backgroundMusic)("backgroundPrefab", backgroundPrefab);
  fields("middlegroundPrefab", middlegroundPrefab)("foregroundPrefab", foregroundPrefab);
  fields("castleHealthPercentageToSpawnDesperationSpawnGroup", castleHealthPercentageToSpawnDesperationSpawnGroup);
  fields("hasBarricades", hasBarricades);
}

void Level::LoadLevel() {
  // Level 11 still uses the template's kinds; from level 12 on these six replace them. This must
  // come before the HUD is updated for locked units below.
  if (CampaignData::selectedLevel > kLastLevelWithLockedUnits) {
    using enum UnitType;
    friendlyTeam.unitTypes = {MINER, VIDEVIZEVE, ARCHER, DUZUDIVA, ZADAZODO, GIANT};
  }
  // Published before the rest of the load, so that code reached from there finds this level.
  instance = this;
  current = this;
  object().SetActive(true);
  LoadBackground();
  PlaceStatuesAndWalls();
  game().hud->UpdateHudForLockedUnits();
  ApplyDifficulty();
  isLoaded = true;
}

void Level::PlaceStatuesAndWalls() {
  Game& battle = game();
  // The waiting persona is only read here, not taken, so it is still there for the level to load
  // afterwards.
  const bool usesPersonaStatue = GetGameType() == GAME_TYPE::TOURNAMENT && Game::personalityToLoad;
  const engine::Prefab& enemyStatue = usesPersonaStatue ? Game::personalityToLoad->statue : enemyTeam.statue;
  battle.friendlyStatue = &friendlyTeam.statue.Instantiate<Statue>(&object());
  battle.enemyStatue = &enemyStatue.Instantiate<Statue>(&object());
  // On a field from -20 to 20 the statues stand at -13 and 13, and the walls further down at -18.3
  // and 18.3.
  Place(battle.friendlyStatue->object(), battle.FieldLeft() + kStatueDistance, 0, 1);
  Place(battle.enemyStatue->object(), battle.FieldRight() - kStatueDistance, 0, -1);
  // Level 15 gives 15 * 100 + 50 = 1550. The value has to be in place before `SetHealth` below
  // passes it on.
  if (title == kScalingTitle)
    enemyTeam.statueHealth = CampaignData::selectedLevel * kStatueHealthPerLevel + kStatueBaseHealth;
  battle.enemyStatue->SetHealth(enemyTeam.statueHealth);

  battle.friendlyWall = &AssetCache::GetGameObject("Wall");
  battle.enemyWall = &AssetCache::GetGameObject("Wall");
  Place(*battle.friendlyWall, battle.FieldLeft() + kWallDistance, kWallZ, 1);
  Place(*battle.enemyWall, battle.FieldRight() - kWallDistance, kWallZ, -1);
}

void Level::ApplyDifficulty() {
  Game& battle = game();
  // Outside ranking the campaign's modifiers apply whole. In ranking only damage and unit cost are
  // carried over, and the other members keep their defaults.
  if (GetGameType() != GAME_TYPE::RANKING) {
    battle.difficultyModifers = CampaignData::GetDifficultyModifier();
    return;
  }
  battle.rankDifficultyModifiers = RankData::GetRankingDifficultyModifier();
  battle.difficultyModifers = {.damage = battle.rankDifficultyModifiers.damage,
                               .unitCost = battle.rankDifficultyModifiers.unitCost};
}

void Level::LoadPersonality(const engine::Prefab& persona) {
  personality = &persona.Instantiate<Personality>(&object());
  engine::LogInfo("Load personality: {}", engine::EnumName(personality->type));
  personality->Init(*this);
}

void Level::LoadAi() {
  Team& enemy = *game().enemyTeam;
  enemyAi = std::make_unique<TeamAi>(enemy);
  game().friendlyTeam->gold = friendlyTeam.startingGold;
  enemy.gold = enemyTeam.startingGold;
  // A defence level has no enemy statue. It leaves the list of units before it is destroyed, so
  // that nothing walking the list meets a destroyed unit. Later code therefore tests the enemy
  // statue before using it.
  if (levelType == LEVEL_TYPE::DEFENCE) {
    std::erase(enemy.units, enemy.statue.get());
    enemy.statue->object().Destroy();
  }
  enemy.Defend();
}

void Level::UpdateLevel() {
  if (!Game::IsFullyInitialized) return;
  // Returning here keeps the win rule from running again after the battle is decided.
  if (game().winningTeam) return EndOfGameCheeringAndStatueFall();
  if (!game().hasStarted) return;
  // The pause stops the clock only. Groups that are already due, and the desperation group, can
  // still come.
  if (!pauseSpawnGroups) spawnGroupTimer += engine::Time::Delta();
  enemyAi->Update();
  // The win rule runs before the spawns, so a group that becomes due in this frame does not count
  // for it yet.
  UpdateWinCondition();
  UpdateSpawnGroups();
  CheckForStanceTips();
}

void Level::UpdateWinCondition() {
  Game& battle = game();
  if (levelType != LEVEL_TYPE::LAST_MAN_STANDING) {
    // The player's side is tested first, so if both statues fall in the same frame the battle is
    // lost.
    if (battle.friendlyStatue->IsDead()) return battle.Lose();
    if (battle.enemyStatue && battle.enemyStatue->IsDead()) battle.Win();
  } else if (Game::GetTimePlayLevel() > kSecondsBeforeCounting) {
    if (battle.friendlyTeam->population == 0) return battle.Lose();
    if (battle.enemyTeam->population == 0) battle.Win();
  }
}

// A timed group comes once the clock has passed its time, and `hasSpawned` keeps it from coming
// again. The desperation group depends on the statue's health instead.
void Level::UpdateSpawnGroups() {
  for (SpawnGroup& group : enemyTeam.spawnGroups)
    if (!group.hasSpawned && group.time < spawnGroupTimer) Spawn(group);

  const Statue* statue = game().enemyStatue;
  if (!statue || desperationSpawnGroup.hasSpawned) return;
  // With 1000 maximum health and a share of 0.3 the group comes below 300; exactly 300 is not
  // enough.
  if (statue->health >= statue->maxHealth * castleHealthPercentageToSpawnDesperationSpawnGroup) return;
  const bool isCampaign = GetGameType() == GAME_TYPE::CAMPAIGN && !CampaignData::IsInTournamentMode();
  if (isCampaign && !desperationSpawnGroup.units.empty()) ShowReinforcementsTip();
  // An empty group is marked as come too, which ends the health test for the rest of the battle.
  Spawn(desperationSpawnGroup);
}

void Level::Spawn(SpawnGroup& group) {
  for (const UnitType type : group.units) game().enemyTeam->BuildUnit(type, true);
  group.hasSpawned = true;
}

void Level::EndOfGameCheeringAndStatueFall() {
  const Team& winner = *game().winningTeam;
  // The camera goes to the loser's statue, or to the winner's where the loser has none, as in a
  // defence level that the player wins.
  const Statue* statue = winner.enemyTeam->statue ? winner.enemyTeam->statue : winner.statue;
  const engine::Box& reach = game().cameraBounds;
  // The target is kept within the camera's bounds: a statue at 25 with a reach of -15 to 15 gives
  // 15.
  if (statue) FixCameraToPosition(std::clamp(statue->position().x, reach.min.x, reach.max.x));
}

void Level::FixCameraToPosition(float targetX) { game().SetCameraPosition(targetX, kCameraEase); }

}  // namespace quillmar
