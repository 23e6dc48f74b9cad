/*
 * Runs small battle effects, several of which are put away and used again. Blood and GroundSlam
 * have SpentParticles watch their particle systems from OnWake and ready them again in OnDisable.
 * The spinner and the stone thrower work independently of that.
 */
#include "battle/effects/small_effects.h"

#include "platform/core/random.h"
#include "platform/draw/particles.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<Blood, GroundSlam, GutSpinner, StoneParticleSystem, ExplosionScorch,
                                          ReduvazAvozaNightBackground, StatueDeath>();

constexpr float kBloodSeconds = 4;
constexpr float kLargestFirstAngle = 10;

}  // namespace

void SpentParticles::Watch(const engine::Object& object, const engine::Tracked* owner) {
  for (engine::ParticleSystem* system : object.GetAllInChildren<engine::ParticleSystem>(true)) {
    systems.emplace_back(system);
    // One that its stop has already put away stays ready.
    system->stopped.Subscribe(owner, [system] {
      if (system->isLive()) system->SetEnabled(false);
    });
  }
}

void SpentParticles::Ready() const {
  // A system still active in the scene is passed over, since enabling it would start it right
  // away.
  for (engine::ParticleSystem* system : systems)
    if (system && !system->object().activeInScene()) system->SetEnabled(true);
}

void Blood::OnWake() {
  animator = &object().Require<engine::Animator>();
  spent.Watch(object(), this);
}

void Blood::OnEnable() {
  animator->Play("Blood", engine::Random::Cosmetic().Value());
  // A clip held still has nothing to do from frame to frame.
  if (animator->speed == 0) animator->SetEnabled(false);
  CallLater("SetInActive", kBloodSeconds, [this] { SetInActive(); });
  isShowing = true;
}

void Blood::SetInActive() {
  isShowing = false;
  object().SetActive(false);
}

void Blood::OnDisable() {
  // SetInActive clears the flag first, so a set flag means that something else disabled the
  // splash. The pending call must then be cancelled, or it would cut the next use short.
  if (std::exchange(isShowing, false)) CancelCalls();
  // If only the component was disabled, the effect is still on show and nothing is readied.
  if (object().activeInScene()) return;
  if (animator) animator->SetEnabled(true);  // like the systems, it wakes with the next use
  spent.Ready();
}

void GroundSlam::OnWake() {
  spent.Watch(object(), this);
  object().Require<engine::ParticleSystem>().stopped.Subscribe(this, [this] { objEff->SetActive(false); });
}

void GutSpinner::OnStart() {
  width = object().localScale().x;
  angle = engine::Random::Cosmetic().Range(0.f, kLargestFirstAngle);
}

void GutSpinner::OnFrame() {
  // Wrapping keeps the angle small, so that it doesn't lose precision over a long spin.
  angle = std::fmod(angle + turnSpeed * engine::Time::Delta(), 360.f);
  // The width follows the cosine: half at 60 degrees, nothing at 90, mirrored at 180.
  object().SetLocalScale({width * engine::Vec2::FromDegrees(angle).x, object().localScale().y});
}

void StoneParticleSystem::OnWake() {
  particleSystem = &object().Require<engine::ParticleSystem>();
  // The last one to wake replaces any earlier one.
  instance = this;
}

void StoneParticleSystem::ShedAt(engine::Vec3 position) {
  if (!instance) return;
  instance->object().SetPosition(position);
  // The upper bound is excluded, which gives one or two.
  instance->particleSystem->Emit(engine::Random::Cosmetic().Range(1, 3));
}

}  // namespace quillmar
