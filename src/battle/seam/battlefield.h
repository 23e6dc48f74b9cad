#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/seam/level_records.h"
#include "data/campaign/campaign_data.h"
#include "platform/draw/graphic.h"
#include "platform/scene/component.h"

namespace quillmar {

class Barricade;
class Mine;
class Statue;
class Team;

/// The layer of everything that stands on the field and is sorted by depth.
inline constexpr engine::SortingLayer kStageLayer = engine::SortingLayer::kDefault;

/// The running battle as the simulation sees it: the two sides, what stands on the field, the band in which units walk
/// and the camera. The battle screen `Game` derives from it; it is no component, so a battle also runs without a
/// screen.
class Battlefield {
 public:
  /// The far and the near edge of the band, and the perspective scales there.
  static constexpr float BATTLEFIELD_TOP = -2.2807f;
  static constexpr float BATTLEFIELD_BOTTOM = -4.773f;
  static constexpr float TOP_SCALE = 0.86f;
  static constexpr float BOTTOM_SCALE = 1.14f;
  static constexpr float kBandMiddle = (BATTLEFIELD_TOP + BATTLEFIELD_BOTTOM) / 2;
  static constexpr int STARTING_GOLD = 500;

  /// Set by the derived class before it builds a battle; cleared when that object ends.
  static inline Battlefield* current = nullptr;
  static inline GAME_TYPE GameType = GAME_TYPE::CAMPAIGN;
  static inline bool IsFullyInitialized = false;
  /// The battle is over and its result paid out.
  static inline bool IsGameCompleted = false;
  static inline float timeStartLevel = 0;

  Battlefield();
  virtual ~Battlefield();

  /// The y at a fraction of the band: 0 is the far edge, 1 the near one.
  static constexpr float YAtDepth(float depth) { return engine::Mix(BATTLEFIELD_TOP, BATTLEFIELD_BOTTOM, depth); }
  static constexpr float BattlefieldScale(float y) {
    return engine::Mix(TOP_SCALE, BOTTOM_SCALE, (BATTLEFIELD_TOP - y) / (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM));
  }
  static int layerOrder(float y) { return engine::RoundToInt(-y * 100); }
  /// Sorts the object as if it stood at height `y`.
  static void SetRenderLayer(engine::Object& object, float y) { object.SetZ(y); }
  /// Sorts the object in front of `reference`, or without one by its own height.
  static void SetRenderLayer(engine::Object& object, const engine::Object* reference = nullptr) {
    object.SetZ(reference ? reference->position().y - 1 : object.position().y);
  }

  static float GetTimePlayLevel() { return engine::Time::Now() - timeStartLevel; }
  /// The width of the camera's view in world units.
  static float ScreenWidth();
  static bool IsOnScreen(engine::Vec3 position);
  /// A pooled effect at `location`; none when that is off screen. Depth decides the order, so `sortingOrder` is unused.
  static engine::Object* SpawnEffect(engine::Name effectName, int sortingOrder, engine::Vec3 location,
                                     engine::SortingLayer layer = kStageLayer);
  /// Floats a pooled word or number ("GoldIncome", "BlockTick") up from a point of the world. Without a text it keeps
  /// the one it has.
  static engine::Object& ShowPopUp(engine::Name effectName, engine::Vec2 position, std::string_view text = {});

  /// Moves the camera `lerp` of the way to `position`, within the field.
  virtual void SetCameraPosition(float position, float lerp) = 0;
  /// Decides the battle for the player, unless it is decided.
  virtual void Win() = 0;

  /// Builds both sides from the walls, the statues and the current level's records, and makes them enemies.
  void CreateTeams();
  /// One physics step of the friendly side and then of the enemy.
  void UpdateTeams();
  /// Places a pooled mine, slanted like the formation of `team` when one is given.
  Mine& InitMine(engine::Vec2 position, const Team* team);
  /// Places a barricade that belongs to no side, halfway between the statues.
  Barricade& InitBarricade(int direction);
  /// Takes the two selection stars from their pools, hidden.
  void InitStars();
  /// Topples the statue of the side that has lost, if it has one.
  void StatueFall();
  /// Ends direct control, gives every pooled object back, destroys the statues and drops the sides.
  void ClearField();

  bool IsTutorialMessageShowing() const { return tutorialMessage && tutorialMessage->activeInScene(); }

  /// None outside a battle.
  Team* friendlyTeam = nullptr;
  Team* enemyTeam = nullptr;
  /// None until the battle is decided.
  Team* winningTeam = nullptr;
  bool hasStarted = false;
  int unitId = 0;
  std::vector<Mine*> mines;
  std::vector<Barricade*> barricades;
  CampaignData::DifficultyModifiers difficultyModifers;

  /// The two castles: world objects whose box colliders bound the field.
  engine::Ref<engine::Object> screenEdgeLeft, screenEdgeRight;
  engine::Ref<engine::Object> friendlyWall, enemyWall;
  engine::Ref<Statue> friendlyStatue, enemyStatue;
  engine::Ref<engine::Object> star, enemyStar;
  /// Optional: an unscaled object in the world that gathers the pop-ups, which scroll with the field.
  engine::Ref<engine::Object> screenSpaceCanvas;
  /// Optional: a rectangle of the HUD below which the statues' health bars stay.
  engine::Ref<engine::Object> hudBoundary;
  /// Optional: the message box, which a persona's speech waits for.
  engine::Ref<engine::Object> tutorialMessage;

 private:
  std::unique_ptr<Team> friendlySide, enemySide;
};

}  // namespace quillmar
