/*
 * Fits healing into the ordinary attack cycle of a unit. The AI supplies the target, Attack or
 * CastHeal starts a clip, and Hit heals whatever target the AI holds at that moment. CastHeal adds
 * a cooldown of its own on top of CanAttack, while IsAttacking reports both kinds of clip as busy
 * time.
 */
#include "battle/units/vurud.h"

#include "battle/ai/vurud_ai.h"
#include "battle/pools/asset_cache.h"
#include "battle/seam/battlefield.h"
#include "battle/units/unit_support.h"
#include "platform/skeleton/skeleton.h"

namespace quillmar {
namespace {

using engine::Time;

const bool kRegistered = engine::Register<Vurud>();

// The fractions of a clip after which it may act again.
constexpr float kAttackOver = 0.8f;
constexpr float kCastOver = 0.9f;

constexpr float kControlledHealFactor = 1.5f;
constexpr float kNoGlowAfterSpawnSeconds = 1;
constexpr engine::Vec2 kGlowOffset{1.15f, 2};
constexpr float kGlowScale = 3;
constexpr SoundCue kHealCue{0.4f, SoundCue::kAnywhere, 128, MixerGroup::DEFAULT};

}  // namespace

void Vurud::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("healAmount", healAmount)("healCooldown", healCooldown)("healingAnimation", healingAnimation);
}

// Kill hides the skeleton, so a unit that starts another life has to be made visible again here.
void Vurud::Init(Team* side) {
  Unit::Init(side);
  skeletonAnimation->visible = true;
  ai = std::make_unique<VurudAi>(*this);
  lastHealEffectSpawn = Time::Now();
}

void Vurud::Kill(bool isHeadShot, int dir, bool isSpearHeadShot) {
  engine::Object& effect = AssetCache::GetEffect("VurudDeath");
  effect.SetPosition(position());
  Battlefield::SetRenderLayer(effect, &object());
  skeletonAnimation->visible = false;
  Unit::Kill(isHeadShot, dir, isSpearHeadShot);
}

void Vurud::OnFrame() {
  if (IsPlayerControlled()) ai->UpdateTarget();
  Unit::OnFrame();
}

void Vurud::Attack() {
  // Decided before Unit::Attack, which may itself change what CanAttack returns. The time is
  // stamped in Init, so the glow is held back for the first second of a life.
  const bool glows = CanAttack() && Time::Now() - lastHealEffectSpawn > kNoGlowAfterSpawnSeconds;
  Unit::Attack();
  if (glows) ShowHealGlow();  // after the turn toward the patient
}

void Vurud::ShowHealGlow() const {
  PlaySound(strikeSound, position(), kHealCue);
  // Mirrors both offset and scale: facing -1 gives an offset of (-1.15, 2) and a scale of (-3, 3).
  const engine::Vec2 mirror{directionFacing, 1};
  engine::Object& glow = AssetCache::GetEffect("VurudHeal");
  glow.SetLocalScale(mirror * kGlowScale);
  glow.SetPosition(position().xy() + kGlowOffset * mirror);
  Battlefield::SetRenderLayer(glow, &object());
}

void Vurud::Hit() {
  // The cast drops any fraction. The default 40 becomes 60 under player control.
  const int amount = static_cast<int>(healAmount * (IsPlayerControlled() ? kControlledHealFactor : 1));
  if (ai->target) ai->target->Heal(amount, true, false);
}

bool Vurud::CanCastHeal() const { return CanAttack() && Time::Now() - lastHealTime > healCooldown; }

void Vurud::CastHeal() {
  if (!CanCastHeal()) return;
  PlayAttack(healingAnimation, 1);
  lastHealTime = Time::Now();
}

bool Vurud::IsCastingHeal() const { return IsPlaying(healingAnimation) && IsBefore(kCastOver); }

bool Vurud::IsAttacking(bool /*checkIfCloseToFinishing*/) const {
  return (IsPlaying(attackAnimations) && IsBefore(kAttackOver)) || IsCastingHeal();
}

}  // namespace quillmar
