// How the battle screen sets a battle up.

#include <span>

#include "battle/pools/asset_cache.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "flow/hud/hud.h"
#include "flow/hud/progress_timmer.h"
#include "flow/hud/start_of_game_scroll.h"
#include "flow/hud/top_bar.h"
#include "flow/levels/level.h"
#include "foundation/sdk.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "services/analytics/fir_helper.h"

namespace quillmar {
namespace {

using sdk::FIRhelper;

/// Past the campaign's end, a level of this half-open range is replayed.
constexpr int kFirstReplayedLevel = 5, kEndOfReplayedLevels = 12;

/// A side's own mine: `ahead` of its castle, and then `shift` to the right whichever way the side faces.
struct OwnMine {
  float ahead, shift, depth;
};
constexpr OwnMine kStandardMines[] = {{10.5f, 0, 0.8f}, {10.5f, 0.25f, 0.2f}, {14, 0, 0.5f}, {17.5f, 0, 0.8f}};
constexpr OwnMine kLimitedMines[] = {{12, 0, 0.6f}, {10.5f, 12, 0.4f}};

/// A mine of the gold rush, right of the middle of the field.
struct SharedMine {
  // A negative offset makes the mine the player's, any other the enemy's.
  float offset, depth;
};
// The offsets come in pairs of opposite sign, eight mines to a side, so neither team is favoured
// in number or distance from the middle.
constexpr SharedMine kGoldRushMines[] = {
    {-10.5f, 0.2f}, {-10.5f, 0.8f}, {10.5f, 0.2f}, {10.5f, 0.8f}, {-1.5f, 0.5f}, {1.5f, 0.5f},
    {-1.5f, 0.2f},  {1.5f, 0.8f},   {-3.5f, 0.8f}, {3.5f, 0.2f},  {-3.5f, 0.2f}, {3.5f, 0.8f},
    {-5.5f, 0.4f},  {5.5f, 0.7f},   {-4.8f, 0.7f}, {4.8f, 0.4f},
};

void PlaceOwnMines(Battlefield& field, const Team& team, GOLD_DISTRIBUTION_TYPE layout) {
  // Stays empty for any other layout, such as the gold rush, and then the loop places nothing.
  std::span<const OwnMine> mines;
  if (layout == GOLD_DISTRIBUTION_TYPE::STANDARD) mines = kStandardMines;
  if (layout == GOLD_DISTRIBUTION_TYPE::LIMITED) mines = kLimitedMines;
  for (const auto& [ahead, shift, depth] : mines) {
    // Only ahead follows the direction: a castle at 40 with direction -1 puts the second standard
    // mine at 40 - 10.5 + 0.25 = 29.75.
    const float x = team.CastleX() + ahead * static_cast<float>(team.direction) + shift;
    field.InitMine({x, Battlefield::YAtDepth(depth)}, &team);
  }
}

std::string NextLevelName() {
  // Goes by the static GameType that the menu has set, since no level is loaded yet to ask.
  switch (Game::GameType) {
    case GAME_TYPE::TOURNAMENT:
      return Game::tournamentLevel.levelName;
    case GAME_TYPE::REDUVAZ_AVOZA:
      return "Reduvaz Avoza/ReduvazAvoza";
    case GAME_TYPE::RANKING:
      return "ranking/FakeRankingLevel";
    case GAME_TYPE::CAMPAIGN:
      break;
  }
  int number = CampaignData::selectedLevel;
  // Draws from 5 to 11 on each load, so a restart may bring a different level. selectedLevel
  // itself stays as it is, and rewards still go by it.
  if (number > CampaignData::kLevelCount) number = engine::Random::Range(kFirstReplayedLevel, kEndOfReplayedLevels);
  return "Level" + std::to_string(number);
}

}  // namespace

void Game::InitializeAsync() {
  // The order of the two tests matters: the flag is raised only once the cache is ready, and from
  // then on it keeps later frames out until OnEnable clears it.
  if (!AssetCache::didInit || std::exchange(isSettingUp, true)) return;
  Initialize();
  engine::Time::SetScale(1);
  // If the level did not load, IsFullyInitialized stays false, and OnFrame and OnPhysicsStep leave
  // the battle alone.
  if (!level || !level->isLoaded) return;
  IsFullyInitialized = true;
  if (level->GetGameType() != GAME_TYPE::REDUVAZ_AVOZA) return;
  hud->startOfGameScroll->Close();
  hud->progressTimmer->Reset(level->NightTime());
}

// The order is binding. The level comes first because the later steps read it, the teams and
// statues must exist before mines are placed by their positions, and the view must be fitted
// before the camera is clamped to its bounds.
void Game::Initialize() {
  LoadLevel();
  hud->Initialized();
  hud->startOfGameScroll->Load();
  hud->DisableBuildButtons();
  InitStars();
  CreateTeams();
  if (level->levelType == LEVEL_TYPE::LAST_MAN_STANDING) {
    friendlyStatue->object().SetActive(false);
    enemyStatue->object().SetActive(false);
  }
  level->Initialize();
  PlaceMines();
  PlaceBarricades();
  level->LoadAi();
  tutorialMessage->SetActive(false);
  FitViewToField();
  // The edge lies outside the bounds on a wide field, so the clamp starts the camera at its
  // leftmost place.
  SetCameraPosition(screenEdgeLeft->position().x, 1);
  hud->topBarGame->InitTopBar();
  hud->topBarGame->UpdateTopBar();
  StartMode();
  hud->object().SetActive(true);
}

void Game::LoadLevel() {
  const std::string name = NextLevelName();
  engine::LogInfo("Load level: {}", name);
  // Copied before the level loads and takes the original.
  loadedPersonality = personalityToLoad;
  // The cast is to a reference, so an asset that is not a Level throws std::bad_cast instead of
  // giving null.
  level = &dynamic_cast<Level&>(AssetCache::GetLevel("Levels/" + name));
  level->object().SetName(name);
  level->LoadLevel();
  hud->topBarGame->ResetClocks();
}

void Game::PlaceMines() {
  const GOLD_DISTRIBUTION_TYPE layout = level->goldDistrubtionType;
  PlaceOwnMines(*this, *friendlyTeam, layout);
  // On other level types the enemy gets no mines of its own here.
  if (level->levelType == LEVEL_TYPE::STANDARD) PlaceOwnMines(*this, *enemyTeam, layout);
  if (layout != GOLD_DISTRIBUTION_TYPE::GOLD_RUSH) return;
  // With statues at -30 and 50 the middle is 10, so the offset -10.5 puts a friendly mine at -0.5.
  const float middle = (friendlyStatue->position().x + enemyStatue->position().x) / 2;
  for (const auto& [offset, depth] : kGoldRushMines)
    InitMine({middle + offset, YAtDepth(depth)}, offset < 0 ? friendlyTeam : enemyTeam);
}

void Game::PlaceBarricades() {
  if (CampaignData::IsInReduvazAvozaMode() && ReduvazAvozaData::_hasBarricade()) {
    level->hasBarricades = true;
    // The stored barricade is used up by this battle; a level that has barricades by itself needs
    // no such flag.
    ReduvazAvozaData::SetHasBarricade(false);
  }
  if (level->hasBarricades) InitBarricade(enemyTeam->direction);
}

void Game::StartMode() {
  switch (level->GetGameType()) {
    case GAME_TYPE::CAMPAIGN:
      FIRhelper::logEvent("play_classic");
      break;
    case GAME_TYPE::REDUVAZ_AVOZA:
      FIRhelper::logEvent("play_reduvaz_avoza");
      // Returns early, because ResetTime below is for modes whose timer does not run for the
      // length of a night.
      return hud->progressTimmer->Reset(level->NightTime());
    case GAME_TYPE::RANKING:
      FIRhelper::logEvent("play_ranking");
      hud->startOfGameScroll->object().SetActive(false);
      break;
    case GAME_TYPE::TOURNAMENT:
      break;
  }
  hud->progressTimmer->ResetTime();
}

}  // namespace quillmar
