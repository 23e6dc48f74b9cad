#pragma once

#include "battle/units/unit.h"

namespace quillmar {

/// The computer's control of one unit. Each physics step it attacks a target in reach, closes in on a near one if it
/// stands at the front, and otherwise keeps its place in the formation. It belongs to its unit and lasts one life.
class Ai {
 public:
  /// How far ahead a target may be and still be approached.
  static constexpr float AGRO_RANGE = 5;
  static constexpr float FIGHTING_RANGE = 12;
  /// For this long after a turn, a short step back is not worth turning again.
  static constexpr float DIRECTION_CHANGE_FREQUENCY = 1;

  explicit Ai(Unit& unit);
  Ai(const Ai&) = delete;
  Ai& operator=(const Ai&) = delete;
  virtual ~Ai() = default;

  virtual void Update();
  virtual void UpdateBlock();
  virtual bool NeedsToRunAway();
  /// Weighs the target against one enemy drawn at random, so it drifts to the nearest at a constant cost per step.
  virtual void UpdateTarget();
  virtual engine::Vec2 GetTargetAttackSpot(const Unit& other);
  /// Changes rows only when close, unless `adjustYEarly`.
  virtual void RunToTarget(engine::Vec2 point, bool adjustYEarly);
  /// Both are false for none.
  virtual bool InAgroRange(const Unit* other);
  virtual bool CanAttack(const Unit* other);
  /// How unattractive a target is.
  virtual float AiDistance(const Unit& other) const;

  void SetWaypoint(engine::Vec2 point);
  bool AtWaypoint(engine::Vec2 point) const;
  /// Ignored just after another turn.
  void FaceDirection(int direction);
  /// A skilled tournament persona has picked this unit.
  bool IsBeingUserControlledByPro() const;
  bool IsUnderThreat() const;
  bool IsInTheFormation() const { return hasMadeItToFormationAfterSpawn; }

  Unit& unit;
  engine::Ref<Unit> target;
  engine::Vec2 waypoint;
  bool reachedWaypoint = true;

  // Written by the team when it forms its line.
  /// One column ahead, in the same row and group.
  engine::Ref<Unit> unitToFollowInFormation;
  /// Of the group in front.
  engine::Ref<Unit> unitToStayBehind;
  int rowInFormation = 0, colInFormation = 0, unitsInColumn = 0;
  float formationY = 0;
  bool isAtFrontOfFormation = false;
  /// Others follow this unit only once it holds.
  bool hasMadeItToFormationAfterSpawn = false;

 protected:
  /// Nearer than this to its attack spot, a unit turns to fight.
  static constexpr float kAtAttackSpot = 1;
  /// Rows closer than this count as one.
  static constexpr float kSameRow = 0.2f;
  /// The share of its reach within which a unit strikes.
  static constexpr float kStrikingShare = 0.8f;

  /// The run order that heads for the point and eases off beside it.
  engine::Vec2 SteeringForce(engine::Vec2 point, bool adjustYEarly) const;
  /// Moves a spot behind the unit's own wall to just in front of it.
  engine::Vec2 InFrontOfWall(engine::Vec2 spot) const;
  /// Along x. The reach shrinks against a target that is getting away, and ends at a barricade's face.
  bool IsWithinReach(const Unit& other, float reach) const;
  /// Distance in which a difference from the row at `rowY` weighs tenfold, and one along x `xWeight` times.
  float WeightedDistance(const Unit& other, float rowY, float xWeight) const;
  /// Makes statues and miners look far away.
  static float KindWeight(const Unit& other);
  /// Along x, whichever side it is on.
  float GapTo(const Unit& other) const { return std::abs(other.position().x - unit.position().x); }
  /// Between their rows.
  float RowGapTo(const Unit& other) const { return std::abs(other.position().y - unit.position().y); }
  /// Less than `range` ahead, level with the unit, or anywhere behind it.
  bool IsLessThanAhead(const Unit& other, float range) const;
  /// The way its side advances.
  int Forward() const;
  /// How much better another target must be to replace the current one.
  float SwitchFactor();
  virtual bool TargetsBarricades() const;
  /// Where it would stand to shoot: where it is, if that is within `range` and not too close.
  float RangedSpotX(const Unit& other, float range) const;

 private:
  bool ShouldApproach();
  void Approach();
  /// Each returns whether the unit now counts as being in formation.
  bool KeepFormation();
  bool Follow(const Unit& leader);
  bool GoToWaypoint();
  const Unit* Leader() const;
  void Roam();
  void ConsiderBarricades();

  /// Added to the distance at which it feels threatened, so that a line does not raise its guard as one.
  float safetyOffset;
  bool neededToRunAway = false;
  float lastDirectionChangeTime = 0;
  float lastFollowUpdate = 0;
  float personalityControlledY = 0, personalityNextYControlShift = 0;
};

}  // namespace quillmar
