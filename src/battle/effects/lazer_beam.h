#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {
class AudioSource;
class LineRenderer;
class ParticleSystem;
}  // namespace engine

namespace quillmar {

class Team;
class Unit;

/// The statue turret's shot: two beams that sweep across a unit and burn it in ticks. It goes on burning, unseen, for
/// as long again as it is drawn.
class LazerBeam : public engine::Component {
 public:
  void Init(Unit& unit, float damageRate, Team& side);

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

 private:
  /// The effect's audio sources, in the order of its objects.
  enum Sound { kHum, kStart, kEnd };

  void Play(Sound sound) const;
  void Sweep();
  void ShowBeams(bool isShown);

  float lazerLifeTime = 1.5f;
  /// Seconds between ticks.
  float damageFrequency = 0.1f;
  float lastDamageTime = 0;
  engine::Ref<Unit> target;
  float damagePerSecond = 0;
  engine::Vec2 lazerOrigin, lazerOrigin2;
  /// The sweep goes from A to B, and B follows the target.
  engine::Vec2 lazerEndpointA, lazerEndpointB;
  engine::Ref<engine::LineRenderer> lazerRenderer, lazerRenderer2;
  float t = 0;
  bool endSoundPlayed = false;
  engine::Ref<engine::ParticleSystem> groundSmoke;
  engine::Ref<Team> team;
  std::vector<engine::AudioSource*> sounds;
  std::vector<std::string> soundNames;
};

}  // namespace quillmar
