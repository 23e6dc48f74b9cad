#pragma once

#include <vector>

#include "platform/draw/line.h"

namespace engine {

/// A number that is drawn anew for each particle: authored as one number or as [least, most].
struct RandomRange {
  float least = 0, most = 0;

  float Draw() const;
  void Read(const Json& json, Source& source);
};

/// What a particle system emits, and how that moves and fades; see "Particles" in docs/content.md.
struct ParticleStyle {
  enum class Shape { kBox, kEllipse };

  float delay = 0, duration = 1;
  bool loop = false, prewarm = false;
  RandomRange burst;
  float rate = 0;
  int limit = 500;

  Shape shape = Shape::kBox;
  Vec2 area;
  float direction = 90, spread = 360;
  bool radial = false;

  RandomRange life{1, 1}, speed{1, 1}, size{0.2f, 0.2f}, rotation, spin;
  Vec2 gravity;
  float drag = 0;

  Sprite sprite;
  std::vector<Sprite> sprites;
  std::vector<Color> colors, colorOverLife;
  std::vector<float> sizeOverLife, alphaOverLife;
  bool alignToVelocity = false;
  Blend blend = Blend::kNormal;
  Space space = Space::kWorld;
  Clock clock = Clock::kScaled;

  void Describe(Fields& fields);
};

/// Emits, moves and draws small sprites, in the world or under a canvas. Disabling it clears them.
class ParticleSystem : public Graphic {
 public:
  enum class StopAction { kNone, kDeactivate, kDestroy };

  ParticleStyle style;
  bool playOnEnable = true;
  /// While false, the burst and the rate give nothing; the particles that exist live on.
  bool emissionEnabled = true;
  /// What happens to its object after `stopped`.
  StopAction whenStopped = StopAction::kNone;
  /// Raised once the emission has ended and the last particle is gone.
  Event<> stopped;

  /// Starts the emission from its beginning. This and Stop also reach the systems on the objects below.
  void Play();
  /// Ends the emission; the particles that exist live on.
  void Stop();
  /// Adds particles where the object is now, playing or not.
  void Emit(int count);
  void Clear() { particles.clear(); }

  /// From Play until `stopped`.
  bool isPlaying() const { return playing; }
  int particleCount() const { return static_cast<int>(particles.size()); }

  Box LocalBounds() const override { return Box::Around({}, style.area); }
  void Draw(Painter& painter, const Affine& matrix, Color tint) override;
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
    Color color;
    Sprite sprite;
  };

  void Restart();
  void Advance(float seconds);
  void RunEmitter(float seconds);
  /// From the emitter's space to the particles'.
  Affine EmitterMatrix() const;
  void Spawn(const Affine& emitter);
  void Finish();

  std::vector<Particle> particles;
  bool playing = false, emitting = false, burstDue = false, warmUpDue = false;
  float time = 0, owed = 0;
  std::optional<Vec2> lastOrigin;
};

}  // namespace engine
