/*
 * Simulates short-lived sprites once a frame and draws them from the state that leaves. Restart
 * only arms flags and counters; the late step acts on them, running any warm-up, then one Advance,
 * then the check for the end. Advance moves and expires the particles before RunEmitter turns
 * elapsed time into calls of Spawn, where each particle's random values are fixed for life.
 * Positions are kept in the style's space, so spawning and drawing must both go by it.
 */
#include "platform/draw/particles.h"

#include "platform/core/random.h"
#include "platform/draw/raster/sprite_data.h"

namespace engine {
namespace {

constexpr float kWarmUpStep = 0.05f;

const bool kRegistered = Register<ParticleSystem>();

float Between(float least, float most) { return Random::Cosmetic().Range(least, most); }

template <class T>
T PickOr(const std::vector<T>& choices, T otherwise) {
  return choices.empty() ? otherwise : choices[Random::Cosmetic().Range(0, static_cast<int>(choices.size()))];
}

/// The value at `t` of keys spread evenly over 0..1.
template <class T>
T Sample(const std::vector<T>& keys, float t, T otherwise) {
  // Must come first, as size() - 1 wraps round for an empty list. With three keys, t = 0.75 gives
  // place 1.5, halfway between keys 1 and 2; at t = 1 the second index is held at the last key.
  if (keys.empty()) return otherwise;
  const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

// The square root keeps the ellipse evenly filled: a quarter of its area lies within half its
// radius, and a draw of 0.25 gives just that 0.5.
Vec2 PointIn(ParticleStyle::Shape shape, Vec2 area) {
  if (shape == ParticleStyle::Shape::kBox) return Vec2{Between(-0.5f, 0.5f), Between(-0.5f, 0.5f)} * area;
  const Vec2 outward = Vec2::FromDegrees(Between(0, 360));
  return outward * std::sqrt(Between(0, 1)) * area / 2;
}

}  // namespace

float RandomRange::Draw() const { return Between(least, most); }

void RandomRange::Read(const Json& json, Source& source) {
  Vec2 ends;
  ReadValue(json, ends, source);
  *this = {ends.x, ends.y};
}

void ParticleStyle::Describe(Fields& fields) {
  fields("delay", delay)("duration", duration)("loop", loop)("prewarm", prewarm);
  fields("burst", burst)("rate", rate)("limit", limit);
  fields("shape", shape)("area", area)("direction", direction)("spread", spread)("radial", radial);
  fields("life", life)("speed", speed)("size", size)("rotation", rotation)("spin", spin);
  fields("gravity", gravity)("drag", drag)("sprite", sprite)("sprites", sprites)("colors", colors);
  fields("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife)("alphaOverLife", alphaOverLife);
  fields("alignToVelocity", alignToVelocity)("blend", blend)("space", space)("clock", clock);
}

void ParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  // The style's fields go into the same Fields as the graphic's own, so their names must not
  // clash.
  style.Describe(fields);
  fields("playOnEnable", playOnEnable)("emissionEnabled", emissionEnabled)("whenStopped", whenStopped);
}

void ParticleSystem::OnEnable() {
  Graphic::OnEnable();
  if (playOnEnable) Restart();
}

// Ends at once without passing through Finish, so `stopped` is not raised.
void ParticleSystem::OnDisable() {
  Graphic::OnDisable();
  Clear();
  playing = emitting = false;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  // `playing` stays set until OnLateFrame finds the last particle gone and calls Finish.
  for (ParticleSystem* system : object().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

// Nothing is emitted before the late step, because a pooled effect is activated first and put in its place afterwards.
void ParticleSystem::Restart() {
  // Particles still alive are kept. Time starts below zero to count off the delay, and forgetting
  // the last origin keeps a moved effect from leaving a trail from its old place.
  playing = emitting = burstDue = true;
  warmUpDue = style.prewarm;
  time = -style.delay;
  owed = 0;
  lastOrigin.reset();
}

void ParticleSystem::Emit(int count) {
  const Affine emitter = EmitterMatrix();
  for (int i = 0; i < count; ++i) Spawn(emitter);
}

void ParticleSystem::OnLateFrame() {
  // Covers the longest life: 2 seconds make 40 steps. The delay is counted off within them too.
  if (std::exchange(warmUpDue, false))
    for (int steps = RoundToInt(style.life.most / kWarmUpStep); steps > 0; --steps) Advance(kWarmUpStep);
  Advance(Time::Delta(style.clock));
  if (playing && !emitting && particles.empty()) Finish();
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0) return;
  // For a drag of zero or more this stays above 0 and at most 1, so a long step cannot reverse the
  // velocity; a drag of 2 over half a second halves it.
  const float damping = 1 / (1 + style.drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + style.gravity * seconds) * damping;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Expiring before emitting frees places under the limit, and new particles do not age in the
  // step that creates them.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  time += seconds;
  if (time < 0) return;
  // The flag is cleared even while emission is disabled, so a burst missed that way is not made up
  // later.
  if (std::exchange(burstDue, false) && emissionEnabled) Emit(RoundToInt(style.burst.Draw()));

  // A frame's particles are spread along the way the emitter came, so that a fast one leaves an even trail.
  Affine emitter = EmitterMatrix();
  const Vec2 to = emitter.origin, from = std::exchange(lastOrigin, to).value_or(to);
  // The fraction is carried over: a rate of 30 over 0.05 seconds owes 1.5, so one particle comes
  // now and 0.5 waits.
  if (emissionEnabled) owed += style.rate * seconds;
  const int count = static_cast<int>(owed);
  owed -= static_cast<float>(count);
  for (int i = 1; i <= count; ++i) {
    emitter.origin = Mix(from, to, static_cast<float>(i) / static_cast<float>(count));
    Spawn(emitter);
  }

  if (time < style.duration) return;
  // Keeps the overshoot so that loops do not drift: 1.03 with a duration of 1 goes on from 0.03.
  // The next loop's burst comes in the following step.
  time -= style.duration;
  emitting = burstDue = style.loop;
}

// World particles stay where they were born; local ones get the identity here and follow the
// object when drawn.
Affine ParticleSystem::EmitterMatrix() const { return style.space == Space::kWorld ? object().DrawMatrix() : Affine(); }

void ParticleSystem::Spawn(const Affine& emitter) {
  if (particleCount() >= style.limit) return;
  const Vec2 offset = PointIn(style.shape, style.area);
  // The spread is the full angle: 30 means up to 15 degrees to either side.
  const float heading = (style.radial ? offset.Degrees() : style.direction) + Between(-0.5f, 0.5f) * style.spread;
  // Life is at least one frame, so Draw never divides by zero.
  particles.push_back({.position = emitter * offset,
                       .velocity = emitter.Direction(Vec2::FromDegrees(heading) * style.speed.Draw()),
                       .age = 0,
                       .life = std::max(style.life.Draw(), kFrameSeconds),
                       .size = style.size.Draw() * emitter.yAxis.Length(),
                       .rotation = style.rotation.Draw(),
                       .spin = style.spin.Draw(),
                       .color = PickOr(style.colors, kWhite),
                       .sprite = PickOr(style.sprites, style.sprite ? style.sprite : Sprite(&DiscSprite()))});
}

void ParticleSystem::Finish() {
  // Cleared before raising, so that a listener may start the system again; the check below then
  // leaves the object alone.
  playing = false;
  stopped.Raise();
  if (playing || destroyed()) return;
  if (whenStopped == StopAction::kDeactivate) object().SetActive(false);
  if (whenStopped == StopAction::kDestroy) object().Destroy();
}

void ParticleSystem::Draw(Painter& painter, const Affine& matrix, Color tint) {
  if (particles.empty()) return;
  const Affine toScreen = SpaceMatrix(style.space, object(), matrix);
  painter.SetBlend(style.blend);
  // Drawing changes none of these, so they are looked up once for all the particles.
  const Color tinted = color * tint;
  const bool isSized = !style.sizeOverLife.empty(), isShaded = !style.colorOverLife.empty(),
             isFaded = !style.alphaOverLife.empty(), isAligned = style.alignToVelocity;
  for (const Particle& particle : particles) {
    if (!particle.sprite) continue;  // Painter::Draw leaves out an empty sprite
    const float t = particle.age / particle.life;
    const float grown = isSized ? Sample(style.sizeOverLife, t, 1.f) : 1.f;
    // Size is the width drawn, whatever the sprite's own: 0.2 for a sprite 2 units wide gives a
    // scale of 0.1, on both axes.
    const float scale = particle.size * grown / particle.sprite.data()->bounds.size().x;
    const float degrees = particle.rotation + (isAligned ? particle.velocity.Degrees() : 0);
    Color shade = tinted * particle.color * (isShaded ? Sample(style.colorOverLife, t, kWhite) : kWhite);
    shade.a *= isFaded ? Sample(style.alphaOverLife, t, 1.f) : 1.f;
    painter.Draw(particle.sprite, toScreen * Affine::From(particle.position, degrees, {scale, scale}), shade);
  }
}

}  // namespace engine
