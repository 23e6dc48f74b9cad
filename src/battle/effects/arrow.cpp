/*
 * Flies a reusable projectile from launch to impact. `Init` arms the body and the collider, and
 * reads `launchY` for scale and layer, so that must be set first. The flight ends in `OnTouch`,
 * which deals damage to a unit that `CanHit` accepts, or in `OnFrame`, once the projectile has
 * sunk below its launch row. Both lead to `StopProjectile`, where `hasStopped` lets only the first
 * of them through; the projectile then sticks until a timer runs out, or goes back at once.
 */
#include "battle/effects/arrow.h"

#include "battle/ai/unit_ai.h"
#include "battle/pools/asset_cache.h"
#include "battle/pools/timed_return.h"
#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "data/audio/sound_manager.h"
#include "data/units/team_manager.h"
#include "platform/draw/particles.h"
#include "platform/draw/sprite_renderer.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace quillmar {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

const bool kRegistered = engine::Register<Arrow>();

constexpr std::string_view kSetInActive = "SetInActive";
/// How far from the launch row a unit may stand and still be hit: the one aimed at, and any other.
constexpr float kAimedTolerance = 1, kStrayTolerance = 0.4f;
/// The share of a hit box, from its top, that is the head.
constexpr float kHeadShare = 0.4f;
constexpr float kHeadShotDamage = 1.6f;
constexpr float kSecondsInGround = 6, kSecondsInFlesh = 0.3f;
constexpr float kBehindTheBody = 0.1f, kImpactLead = 0.3f;
constexpr int kImpactPriority = 200;

/// The trail's own system and its first child's.
void SetEmission(const Object& trail, bool isOn) {
  if (auto* own = trail.Get<engine::ParticleSystem>()) own->emissionEnabled = isOn;
  if (trail.childCount() == 0) return;
  if (auto* first = trail.child(0).Get<engine::ParticleSystem>()) first->emissionEnabled = isOn;
}

}  // namespace

void Arrow::OnWake() {
  rigidbody2d = &object().Require<engine::Body>();
  collider = &object().Require<engine::Collider>();
  collider->entered.Subscribe(this, [this](engine::Collider& other) { OnTouch(other); });
  // `Init` scales from this saved size; scaling the current one would compound from flight to
  // flight.
  originalScale = object().localScale();
}

void Arrow::Init(Vec2 arrowVector, float drawPower, Unit* shooter) {
  // A return still pending from an earlier landing would switch the projectile off in mid-flight.
  CancelCall(kSetInActive);
  if (shooter) ShowSkinOf(*shooter);
  hasStopped = false;
  inflictor = shooter;
  if (object().parent() != AssetCache::root) object().SetParent(AssetCache::root);
  object().SetLocalScale(originalScale * Battlefield::BattlefieldScale(launchY));
  Battlefield::SetRenderLayer(object(), shooter ? shooter->position().y : launchY);
  rigidbody2d->SetEnabled(true);
  // Only the direction of `arrowVector` matters, not its length: a speed of 15 at a draw power of
  // 0.5 gives 7.5.
  rigidbody2d->velocity = arrowVector.Normalized() * projectileSpeed * drawPower;
  UpdateRotation();
  collider->SetEnabled(true);
  SetEnabled(true);
}

void Arrow::ShowSkinOf(const Unit& shooter) {
  if (skinSpriteList.empty()) return;
  // Other kinds throw the plain piece, whatever this instance showed on its last flight.
  std::size_t index = 0;
  if (shooter.type == UnitType::DUZUDIVA || shooter.type == UnitType::ARCHER) {
    const auto hand = shooter.type == UnitType::DUZUDIVA ? EquipmentType::LEFTHAND : EquipmentType::RIGHTHAND;
    index = static_cast<std::size_t>(TeamManager::GetEquippedEquipment(shooter.equipments, hand));
  }
  // An index beyond the list falls back to the plain piece, as does a negative one, which the cast
  // has made huge.
  spriteRenderer->sprite = skinSpriteList[index < skinSpriteList.size() ? index : 0];
}

void Arrow::Ignite() {
  Object& flame = AssetCache::GetEffect("ArrowFlame");
  // `PutOutTrail` switched emission off when this flame was last used.
  SetEmission(flame, true);
  flame.SetParent(&object(), false);
  flame.SetLocalPosition(Vec3());
  flame.SetLocalScale(1);
  flame.SetLocalRotation(0);
  hasEffect = true;
  ArrowEffect = &flame;
}

void Arrow::UpdateRotation() {
  if (!hasStopped) object().SetLocalRotation(rigidbody2d->velocity.Degrees());
}

void Arrow::OnFrame() {
  if (hasStopped) return;
  const Vec2 point = object().position().xy(), velocity = rigidbody2d->velocity;
  // Below the row, a falling projectile is moved back along its path, by one physics step at most.
  // At 0.1 below with a vertical speed of -10, that is 0.01 seconds of flight, which puts it back
  // on the row.
  if (point.y >= launchY) return UpdateRotation();
  // A fast one has sunk well below its row during the last step.
  if (velocity.y < 0)
    object().SetPosition(point - velocity * std::min((point.y - launchY) / velocity.y, engine::kPhysicsStepSeconds));
  StopProjectile(nullptr, nullptr, true);
}

bool Arrow::CanHit(const Unit& unit) const {
  if (unit.IsDead()) return false;
  // Tested before the team and the row, so a barricade can be hit from either side and at any
  // distance from the row.
  if (unit.type == UnitType::BARRICADE) return true;
  if (!unit.team || unit.team == team) return false;
  const bool isAimedAt = inflictor && inflictor->ai && inflictor->ai->target == &unit;
  // A unit 0.7 from the row is hit only if it is the shooter's target at this moment.
  if (std::abs(unit.position().y - launchY) >= (isAimedAt ? kAimedTolerance : kStrayTolerance)) return false;
  // Spares units that are not yet past their own wall: with the wall at -10 and direction 1, one
  // at -8 can be hit and one at -11 cannot.
  return (unit.position().x - unit.team->WallX()) * static_cast<float>(unit.team->direction) > 0;
}

void Arrow::OnTouch(engine::Collider& other) {
  const Object* owner = other.object().parent();
  Unit* unit = !hasStopped && owner ? owner->Get<Unit>() : nullptr;
  if (!unit || !CanHit(*unit)) return;
  const engine::Box box = other.Bounds();
  // For a box 2 high with its top at 3, the head is everything above 2.2.
  const bool isHeadShot = !unit->IsStructure() && (box.max.y - object().position().y) / box.size().y < kHeadShare;
  if (hasReducedDamageToStatue) damage *= DAMAGE_REDUCTION_TO_STATUE;
  unit->Damage(isHeadShot ? damage * kHeadShotDamage : damage, engine::Sign(rigidbody2d->velocity.x), inflictor,
               isHeadShot && causesHeadShotAnimation, true, Unit::DAMAGE_TYPE::NORMAL, isCrit);
  if (poisonAmount > 0) unit->Poison(poisonAmount);
  // A barricade that this hit has broken is gone, and would take the projectile with it.
  const bool shouldStick = unit->object().activeInScene() && !(isHeadShot && unit->IsDead());
  StopProjectile(&unit->object(), unit, shouldStick);
}

void Arrow::StopProjectile(Object* stuckInto, const Unit* unit, bool shouldStick) {
  if (std::exchange(hasStopped, true)) return;
  rigidbody2d->SetEnabled(false);
  collider->SetEnabled(false);
  if (!stuckInto) {
    SoundManager::PlayRandomSound("ArrowImpact", object().position(), 1, true, kImpactPriority,
                                  SoundManager::MIXER_GROUP::DUCK2);
  }
  // `OnDisable` forgets the flame, so the trail must be let go before the component is switched
  // off.
  PutOutTrail();
  SetEnabled(false);
  if (!shouldStick || !doesStickIn) return SetInActive();
  if (stuckInto) {
    object().SetParent(stuckInto);
    Battlefield::SetRenderLayer(object(), stuckInto->position().y + kBehindTheBody);
  }
  // Statues keep it as long as the ground does, 6 seconds; other units, barricades included, for
  // 0.3.
  const bool isInFlesh = stuckInto && !(unit && unit->type == UnitType::STATUE);
  CallLater(kSetInActive, isInFlesh ? kSecondsInFlesh : kSecondsInGround, [this] { SetInActive(); });
}

void Arrow::PutOutTrail() {
  if (!std::exchange(hasEffect, false) || !ArrowEffect || !ArrowEffect->activeInScene()) return;
  const Vec2 lead = Vec2::FromDegrees(object().rotation()) * kImpactLead;
  AssetCache::GetEffect("ArrowImpact").SetPosition(object().position() + Vec3(lead));
  SetEmission(*ArrowEffect, false);
  // The last sparks outlive an arrow that vanishes at once.
  ArrowEffect->SetParent(AssetCache::root);
  ArrowEffect->Require<SetInActiveAfterTimeOnDemand>().StartTimer();
}

void Arrow::SetInActive() {
  object().SetActive(false);
  // Left under the unit it hit, it would share that unit's fate.
  if (object().parent() != AssetCache::root) object().SetParent(AssetCache::root);
  CancelCalls();
}

void Arrow::OnDisable() {
  // Reset here so that the next flight does not inherit a crit or a flame that is no longer its
  // own.
  hasEffect = isCrit = false;
  ArrowEffect = nullptr;
}

void Arrow::Describe(engine::Fields& fields) {
  fields("projectileSpeed", projectileSpeed)("doesStickIn", doesStickIn)("poisonAmount", poisonAmount);
  fields("causesHeadShotAnimation", causesHeadShotAnimation)("hasReducedDamageToStatue", hasReducedDamageToStatue);
  fields("DAMAGE_REDUCTION_TO_STATUE", DAMAGE_REDUCTION_TO_STATUE);
  fields("spriteRenderer", spriteRenderer)("skinSpriteList", skinSpriteList);
}

}  // namespace quillmar
