/*
 * Sweeps a two-beam shot across a unit while damaging it in ticks. Init needs the audio sources
 * that OnWake gathers; it fixes the beam origins, chooses the sweep's ends and restarts the
 * clocks. OnFrame then moves the beams and ends the show, while OnPhysicsStep deals damage on a
 * timer of its own, whether or not the beams are drawn.
 */
#include "battle/effects/lazer_beam.h"

#include "battle/chance.h"
#include "battle/seam/battlefield.h"
#include "battle/structures/statue.h"
#include "battle/teams/team.h"
#include "data/audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/draw/particles.h"
#include "platform/tween/animator.h"

namespace quillmar {
namespace {

using engine::Time;
using engine::Vec2;

const bool kRegistered = engine::Register<LazerBeam>();

constexpr Vec2 kFirstEye{0, 0.01f}, kSecondEye{0.14f, 0.01f};
constexpr float kEndSoundLead = 0.26f;

}  // namespace

void LazerBeam::OnWake() {
  sounds = object().GetAllInChildren<engine::AudioSource>();
  lazerRenderer->sortingLayer = lazerRenderer2->sortingLayer = kStageLayer;
}

void LazerBeam::Init(Unit& unit, float damageRate, Team& side) {
  target = &unit;
  team = &side;
  damagePerSecond = damageRate;
  const Vec2 turret = side.statue->towerPowerAnimator->object().position().xy();
  lazerOrigin = turret + kFirstEye;
  lazerOrigin2 = turret + kSecondEye;
  // The ends lie on opposite sides of the unit, so the sweep crosses its starting position halfway
  // through lazerLifeTime.
  const Vec2 halfSweep = RandomInUnitCircle();
  lazerEndpointA = unit.position().xy() + halfSweep;
  lazerEndpointB = unit.position().xy() - halfSweep;
  lastDamageTime = Time::Now();
  t = 0;
  endSoundPlayed = false;
  ShowBeams(true);
  // Lays the beams at once, so that a reused effect doesn't show its old line until the next
  // frame.
  Sweep();
  Play(kHum);
  Play(kStart);
}

void LazerBeam::Play(Sound sound) const {
  sounds.at(sound)->clip = SoundManager::getClip(soundNames.at(sound));
  sounds[sound]->Play();
}

void LazerBeam::OnPhysicsStep() {
  if (Time::Now() - lastDamageTime <= damageFrequency || !target || !team) return;
  // Each tick deals the rate times the interval, a tenth of damagePerSecond at 0.1 seconds.
  target->Damage(damagePerSecond * damageFrequency, static_cast<float>(team->direction), nullptr);
  lastDamageTime = Time::Now();
}

void LazerBeam::OnFrame() {
  t += Time::Delta();
  Sweep();
  if (target) lazerEndpointB += target->velocity() * Time::Delta();
  // The flag is exchanged only once the time is reached, 1.24 seconds by default, so the sound
  // plays once per Init.
  if (t > lazerLifeTime - kEndSoundLead && !std::exchange(endSoundPlayed, true)) Play(kEnd);
  if (t > lazerLifeTime && lazerRenderer->enabled()) {
    ShowBeams(false);
    sounds.at(kHum)->Stop();
  }
  // Deactivating the object is also what ends the damage.
  if (t > 2 * lazerLifeTime) object().SetActive(false);
}

void LazerBeam::Sweep() {
  const Vec2 point = engine::Lerp(lazerEndpointA, lazerEndpointB, t / lazerLifeTime);
  groundSmoke->object().SetPosition(point);
  lazerRenderer->points = {lazerOrigin, point};
  lazerRenderer2->points = {lazerOrigin2, point};
}

void LazerBeam::ShowBeams(bool isShown) {
  lazerRenderer->SetEnabled(isShown);
  lazerRenderer2->SetEnabled(isShown);
}

void LazerBeam::Describe(engine::Fields& fields) {
  fields("lazerLifeTime", lazerLifeTime)("damageFrequency", damageFrequency)("soundNames", soundNames);
  fields("lazerRenderer", lazerRenderer)("lazerRenderer2", lazerRenderer2)("groundSmoke", groundSmoke);
}

}  // namespace quillmar
