#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/effects/health_tick.h"
#include "battle/units/unit_records.h"
#include "data/units/user_unit_data.h"
#include "platform/scene/component.h"

namespace engine {
class Body;
class Collider;
class Graphic;
class Skeleton;
struct SkeletonClip;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace engine

namespace quillmar {

class Ai;
class HealthBar;
class Team;

/// Anything that fights or can be fought: soldiers, miners, zombies, statues and barricades.
///
/// A unit has no state machine. Its state is its records plus what its skeleton plays on the body track and the overlay
/// track. Orders (`Run`, `Attack`, `Block`) come from its `ai` or from the player; an attack only starts a clip, and
/// the blow lands on that clip's "Hit" event. Instances are pooled: `CreateUnit` hands one out as new, and `Init`
/// enlists it.
class Unit : public engine::Component, public UnitTraits, public UnitAnimations, public UnitStats, public UnitStatus {
 public:
  using Type = UnitType;
  enum class DAMAGE_TYPE { NORMAL, FIRE, CRIT, POISON };

  static constexpr int kBodyTrack = 0, kOverlayTrack = 1;
  /// For `SetStats`: the level the player has upgraded the kind to.
  static constexpr int kStoredLevel = -1;

  /// Units stop this far from a barricade's centre.
  static constexpr float kBarricadeHalfWidth = 1.5f;

  /// The order of kinds within a formation, front first.
  static const std::array<Type, 24> formationOrder;
  /// The computer side's order of preference when buying.
  static const std::array<Type, 6> buyOrder;
  /// The guard holds this long after each `Block`.
  static constexpr float BLOCK_COOLDOWN = 0.5f;
  static constexpr float healthRegenPerSecondWhenUserControlled = 2;
  static constexpr float healthRegenTimePeriod = 5;
  static inline float lastHealthRegenTime = 0;

  Unit();
  ~Unit() override;

  // Life cycle (unit.cpp).
  /// The kind's template, for reading its cost and the like; none when it is not loaded.
  static Unit* GetUnitData(Type unitType);
  /// An active instance from the pool, with nothing left of its last life. It is on no side until `Init`.
  static Unit* CreateUnit(Type unitType);
  virtual void Init(Team* side);
  /// `dir` is the way the fatal blow travelled.
  virtual void Kill(bool isHeadShot, int dir, bool isSpearHeadShot);
  void RemoveWithoutKilling();
  /// Gives the instance back to its pool.
  void Remove();
  void RemoveTheSwoosh();

  engine::Vec3 position() const { return object().position(); }
  void SetPosition(engine::Vec3 value);
  /// Zero without a body.
  engine::Vec2 velocity() const;
  /// What its picture covers in the world.
  virtual engine::Box RendererBounds() const;
  /// A box sure to hold its picture in any pose, found without posing it: nothing outside it can touch the picture.
  engine::Box RendererReach() const;

  bool IsDead() const { return health <= 0; }
  bool IsMilitaryUnit() const { return type != Type::MINER && type != Type::STATUE; }
  bool IsZombie() const { return isZombie; }
  bool IsStructure() const { return type == Type::STATUE || type == Type::BARRICADE; }
  bool PassesBarricades() const { return prefabType == Type::ZOMBIE_NOVU; }
  bool IsFriendly() const;
  bool IsEnemy() const;
  /// The player drives it.
  bool IsPlayerControlled() const;
  /// The player drives it, or the enemy's persona has picked it.
  bool IsSelectedByTeam() const;
  bool IsBehindOwnWall() const;
  void Garrison() { isGarrisoned = true; }
  void UnGarrison() { isGarrisoned = false; }
  /// Sent to the garrison and arrived there.
  bool IsGarrisoned() const { return isGarrisoned && !IsPlayerControlled() && IsBehindOwnWall(); }
  bool IsBeingReaped() const { return isBeingReaped; }
  void SetIsBeingReaped(bool value) { isBeingReaped = value; }
  const AnimationList& DeathAnimations() const { return deathAnimations; }
  void SetDeathAnimations(AnimationList clips) { deathAnimations = std::move(clips); }

  // Numbers (unit_stats.cpp).
  virtual void SetStats(int lv);
  virtual void GetSkinBuff();
  void SetMultipliers(float healthFactor, float damageFactor);
  int GetCost(bool isOwnedByUser) const;

  // Looks (unit_looks.cpp).
  virtual void SetUnitSkin();
  virtual void SetEquippedSkin();
  virtual void SetLevelSkin();
  virtual void SetDefaultSkin();
  virtual void SetSlotsFromCampaignData(engine::Skeleton* /*skeleton*/) {}
  void SetColorSlot(bool isEnemy);
  virtual void CreateHealthBar();
  virtual void UpdateHealthBar();
  void SetStar(bool isSelected);
  /// Greets the player, who has just taken control.
  void SelectedUnit();
  virtual bool UpdatePlayerInterface() { return false; }

  // Movement (unit_movement.cpp).
  virtual void Run(float x, float y, bool shouldFaceDirection);
  virtual void BaseRun(float x, float y, bool shouldFaceDirection);
  virtual bool CanRun() const;
  virtual void UpdateDrag();
  void PhysicsDragAndBounds();
  void FaceDirection(int direction);
  /// +1 when `other` is level with it or to its right, else -1.
  int DirectionTo(const Unit& other) const { return other.position().x >= position().x ? 1 : -1; }

  // Animation (unit_animation.cpp, unit_frame.cpp, unit_events.cpp).
  /// Does not restart a clip that already plays at that speed, and then returns none. An empty name clears the track.
  engine::TrackEntry* PlayAnimation(engine::Name animation, bool loop, float timeScale = 1, int track = kBodyTrack,
                                    bool playAfter = false);
  /// None without a skeleton or when the track is empty.
  engine::TrackEntry* CurrentEntry(int track = kBodyTrack) const;
  bool IsPlaying(engine::Name clip, int track = kBodyTrack) const;
  bool IsPlaying(const AnimationList& clips, int track = kBodyTrack) const;
  /// The track's clip is less than that fraction through. False for an empty track.
  bool IsBefore(float fraction, int track = kBodyTrack) const;
  bool IsFalling() const;
  bool IsRunning() const;
  bool IsInStandAnimation() const;
  bool IsInIdle() const;
  bool IsInUnitSelectAnimation() const;
  bool IsInBlockAnimation() const;
  bool IsInBlockTransition() const;
  virtual bool IsAttacking(bool checkIfCloseToFinishing = false) const;
  virtual bool IsAttackingWhileBlocking() const;
  virtual bool IsAtEndOfAttackAnimationAndSoCanNotChangeDirections() const;
  virtual bool MustRunAtFullTimeScale() const;
  virtual float GetRunModifier() const { return runModifier; }
  virtual void SetBlockAnimation();
  virtual void SetToSetupPose();
  void CreateRunWithArmsAnimation();
  /// Runs home, cheers or stands still when the level says so; true when that took the frame.
  bool EndOfGameAnimationUpdate();
  void OnEvent(const engine::SkeletonEvent& event);

  // Attacking and guarding (unit_attack.cpp).
  virtual bool CanAttack() const;
  virtual void Attack();
  virtual void ReleaseAttack() {}
  virtual void Hit();
  /// What a miner does in place of `Hit`.
  virtual void Mine() {}
  /// Returns the unit struck, if any.
  virtual Unit* HitWithDamage(float damage);
  Unit* FindTargetHit() const;
  virtual void SplashDamage(engine::Vec3 centre, float amount, Unit* targetHit);
  virtual bool CanBePushed() const { return true; }
  virtual bool CanReceiveReflectDamage() const { return true; }
  void RemoveAllArrows();
  virtual void Block();
  virtual bool CanBlockAttack() const;
  bool IsBlocking() const;

  // Damage and healing (unit_damage.cpp).
  static HealthTick::DisplayType DisplayTypeFromDamageType(DAMAGE_TYPE damageType);
  /// `direction` is the way the blow travels, 0 for poison. `inflictor` may be none.
  virtual void Damage(float amount, float direction, Unit* inflictor, bool isHeadShot = false, bool isBlockable = true,
                      DAMAGE_TYPE damageType = DAMAGE_TYPE::NORMAL, bool isCrit = false);
  /// Does nothing for the dead.
  void Heal(int amount, bool canCure, bool isLifeSteal);
  void AddLifeSteal(int amount) { lifeStealed += amount; }
  void ApplyLifeSteal();
  bool IsBeingDamaged() const;

  // Status effects (unit_status.cpp).
  virtual void Stun(float t, bool shouldFall);
  virtual void Poison(int amount);
  virtual void Burn();
  virtual void Slow();
  virtual void Freeze();
  void UpdateBurn();
  virtual void UpdateSlow();
  void UpdateFreeze();
  virtual float GetSlowTimeScale() const { return 0.75f; }
  bool IsStunned() const { return engine::Time::Now() < timeStunnedTill; }
  bool IsFrozen() const { return hasBeenFrozen; }
  bool IsSlowed() const { return hasBeenSlowed; }
  bool IsBurnt() const;
  bool IsPoisoned() const { return poisonPerPeriod > 0; }

  void Describe(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  /// Serial number within the battle.
  int id = -1;
  /// None for a barricade, and before `Init`.
  engine::Ref<Team> team;
  std::unique_ptr<Ai> ai;
  /// What the skin operations dressed it in.
  Equipments equipments;

  // Its parts, found when the instance is made. Statues and barricades lack most of them.
  engine::Ref<engine::Skeleton> skeletonAnimation;
  engine::Ref<engine::Graphic> skeletonRenderer;
  engine::Ref<engine::Body> rigidbody2d;
  /// The outline of the body, for placing things on it.
  engine::Ref<engine::Collider> collider2d;
  /// What projectiles hit.
  engine::Ref<engine::Collider> boxCollider2d;
  engine::Ref<engine::Graphic> starSlot;
  engine::Ref<HealthBar> healthBar;
  /// Of the skeleton's object; the perspective scale multiplies it.
  engine::Vec2 originalScale{1, 1};

 protected:
  /// Forgets the last life. A kind with state of its own extends it.
  virtual void ResetForReuse();
  /// Takes it out of its side and stops its steps.
  void LeaveBattle();
  void PlayDeathAnimation(bool isHeadShot, int dir, bool isSpearHeadShot);

  /// The per-frame step without its test for a completed battle.
  void UpdateAnimations();
  virtual engine::Name ChooseRunAnimation() const;
  /// Mirrors, scales and sorts the skeleton for where the unit stands and looks.
  void UpdatePerspective();
  /// It moves faster than `speed`, and under a recent order.
  bool IsMovingOnOrders(float speed) const;
  /// The body track plays a clip of any of the three attack lists.
  bool IsPlayingAnAttack() const;
  void ClearOverlay();
  /// Unlike `PlayAnimation`, it starts over a clip whose last swing has ended.
  void PlayAttack(engine::Name clip, float timeScale);
  /// In the world, at the unit's depth.
  engine::Vec3 BonePosition(engine::Name bone) const;

  /// The drag under a run order: `blockingDrag` behind a raised guard, else `unguarded`.
  float DragWhileRunning(float unguarded) const;
  /// `running` just after a run order, then the stopping drag, then the static drag.
  float DragForOrders(float running) const;
  /// The same, unless it falls or is stunned.
  float DragForState(float running) const;

  /// Turns toward the AI's target, unless the player drives it.
  void FaceTarget();
  /// It looks toward `other`.
  bool Faces(const Unit& other) const { return DirectionTo(other) == directionFacing; }
  /// The shove of a slam or a blast, of random strength. It spares those already falling.
  void HurlAway(Unit& victim) const;
  /// Shows the mark and plays the sound of a hit that did nothing.
  void ShowBlockedHit(std::string_view text = {}) const;
  void ShowHealthBar(bool isVisible);

  bool hasInited = false;

 private:
  void UpdateGuardOverlay();
  void UpdateBodyAnimation();
  void TryIdleFlourish();
  engine::Name ChooseStandAnimation() const;
  void RaiseGuard();
  void PlayHitSounds(const Unit* inflictor);
  void ShowHit(const Unit* inflictor) const;
  void MarkGroundSlam() const;
  void PlayEventSound(const engine::SkeletonEvent& event) const;
  void Dress(const Equipments& pieces, std::optional<int> variant);
  void LeaveCastle();
  void KeepOutOfWallsAndBarricades();
  void UpdateHealingAndPoison();
  float AdjustedDamage(float amount, float direction, const Unit* inflictor) const;

  UnitStats templateStats;
  std::vector<Unit*> targetsToHitWithSplash;
  std::unique_ptr<engine::SkeletonClip> basicRunWithOnlyArms;
};

}  // namespace quillmar
