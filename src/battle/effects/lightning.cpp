/*
 * Draws forked lightning by splitting a straight line again and again and pushing each new middle
 * aside. Create starts the clocks and draws the first bolt, and OnPhysicsStep calls CreateM for
 * another whenever the interval has passed. CreateM refines the lines in molniya2, which
 * Subdivided also extends with branches, and then Draw hands each finished line to a new
 * LineSubLightning. That object fades on its own clock and destroys itself, so lines of several
 * bolts can show at once.
 */
#include "battle/effects/lightning.h"

#include "platform/core/random.h"
#include "platform/draw/line.h"

namespace quillmar {
namespace {

using engine::Vec2;
using engine::Vec3;

const bool kRegistered = engine::Register<Lightning, LineSubLightning>();

// What a branch's weight and widths are divided by.
constexpr float kBranchWeight = 1.5f, kBranchWidth = 2.5f, kBranchGlowWidth = 1.5f;

engine::RandomStream& Chance() { return engine::Random::Cosmetic(); }

Vec2 Turned(Vec2 vector, float degrees) { return engine::Affine::From({}, degrees).Direction(vector); }

/// About z, then x, then y.
Vec3 Turned(Vec3 vector, Vec3 degrees) {
  const Vec2 xy = Turned(vector.xy(), degrees.z);
  const Vec2 yz = Turned(Vec2{xy.y, vector.z}, degrees.x);
  // The pairs run in the cycle xy, yz, zx, and each turn starts from the results of those before:
  // this one takes its z from yz.y and its x from xy.x.
  const Vec2 zx = Turned(Vec2{yz.y, xy.x}, degrees.y);
  return {zx.y, yz.x, zx.x};
}

void PlaceCap(engine::LineRenderer& cap, Vec2 point, Vec2 along) {
  cap.object().SetLocalPosition(point);
  cap.object().SetLocalRotation(along.Degrees());
}

}  // namespace

void LineSubLightning::Stroke::Lay(std::span<const Vec2> points, float width, engine::SortingLayer layer,
                                   int order) const {
  for (engine::LineRenderer* piece : {startRend.get(), centerRend.get(), endRend.get()}) {
    piece->sortingLayer = layer;
    piece->sortingOrder = order;
    piece->width = width;
  }
  centerRend->points.assign(points.begin(), points.end());
  // An empty list has already cleared the center line, but there is no end at which to place a
  // cap.
  if (points.empty()) return;
  // Each cap extends the line outwards by half its width, along the cap's own x axis, which
  // PlaceCap turns to follow the line.
  startRend->points = {{-width / 2, 0}, {}};
  endRend->points = {{}, {width / 2, 0}};
  // A single point has no neighbor; a step of 0 then gives a zero direction instead of reading
  // outside the span.
  const std::size_t step = points.size() > 1 ? 1 : 0;
  PlaceCap(*startRend, points.front(), points[step] - points.front());
  PlaceCap(*endRend, points.back(), points.back() - points[points.size() - 1 - step]);
}

void LineSubLightning::Stroke::Tint(engine::Color colour) const {
  startRend->color = centerRend->color = endRend->color = colour;
}

void LineSubLightning::CreateSubLightning(std::span<const Vec2> points, engine::Color colour, float a, float sizeLine,
                                          float sizeLine_glow, float maxTimeLife, engine::SortingLayer nameLayer,
                                          int sortLayer) {
  core.Lay(points, sizeLine, nameLayer, sortLayer);
  // One order lower, so that the glow lies behind the core.
  glow.Lay(points, sizeLine_glow, nameLayer, sortLayer - 1);
  isStart = true;
  start_a = a;
  color_glow = colour;
  // A first branch, with a weight of 1 / 1.5, lives 0.4 seconds where the main line lives 0.6.
  MaxTimeLife = maxTimeLife * a;
  SetColor();
}

void LineSubLightning::SetColor() {
  // Falls evenly from start_a to 0 over the line's life; the test avoids dividing by a zero
  // lifetime.
  const float strength = MaxTimeLife > 0 ? start_a * (MaxTimeLife - t) / MaxTimeLife : 0;
  glow.Tint(color_glow.WithAlpha(strength));
  // Doubled and clamped, the core of a main line stays opaque for the first half of its life while
  // the glow is already fading.
  core.Tint(color_center.WithAlpha(engine::Clamp01(2 * strength)));
}

void LineSubLightning::OnPhysicsStep() {
  // Acts one step after the end was reached, once the line has been tinted fully transparent.
  if (IsEnd) return object().Destroy();
  if (!isStart) return;
  // The clamp makes `t` land exactly on MaxTimeLife, which the equality test below relies on.
  t = std::min(t + engine::Time::Delta(), MaxTimeLife);
  IsEnd = t == MaxTimeLife;
  SetColor();
}

void LineSubLightning::Describe(engine::Fields& fields) {
  fields("StartPointSp", core.startRend)("CenterPointSp", core.centerRend)("EndPointSp", core.endRend);
  fields("StartPointSp_glow", glow.startRend)("CenterPointSp_glow", glow.centerRend)("EndPointSp_glow", glow.endRend);
  fields("color_center", color_center);
}

void Lightning::Create(Vec3 start, Vec3 end) {
  StartPos = start;
  EndPos = end;
  HasStart = true;
  time = 0;
  CreateM(start, end);
}

void Lightning::CreateM(Vec3 start, Vec3 end) {
  // Reset here rather than in the callers, so the wait for the next bolt counts from whichever
  // call drew the last.
  deltaTime = 0;
  molniya2 = {{{start, end, 1, WidthLightning, WidthLightningGlow}}};
  // The push halves with each pass, as the segments roughly do. Over a distance of 10 with the
  // default offsets it runs 4, 2, 1, 0.5, 0.25, and the five passes leave 32 segments in the main
  // line.
  float range = OffsetLine * (engine::Distance(start, end) / 2 + OffsetPlusDistanseLine);
  for (int pass = 0; pass < QuantityIterations; ++pass, range /= 2) {
    // A branch that this pass adds is first split in the next one.
    for (std::size_t i = 0, lines = molniya2.size(); i < lines; ++i) {
      // The line is moved out and stored back by index because Subdivided may append to molniya2,
      // and the growth would invalidate a reference into it.
      Line finer = Subdivided(std::move(molniya2[i]), range);
      molniya2[i] = std::move(finer);
    }
  }
  for (const Line& line : molniya2) Draw(line);
}

Lightning::Line Lightning::Subdivided(Line line, float range) {
  Line finer;
  for (ListLineSubLightning& second : line) {
    ListLineSubLightning first = second;
    const Vec3 along = second.endP - second.startP;
    // Both halves get the same displaced middle, so the line stays unbroken; they keep the weight
    // and widths of the segment they came from.
    first.endP = second.startP = first.startP + along * 0.5f + Displacement(along, range);
    finer.insert(finer.end(), {first, second});
    if (Chance().Value() <= ProbabilityAdditionalLightning) molniya2.push_back({BranchFrom(first)});
  }
  return finer;
}

Vec3 Lightning::Displacement(Vec3 along, float range) const {
  constexpr float kNoLength = 1e-5f;
  const float length = along.Length();
  // A segment with almost no length yields a zero vector, and so no push, instead of a division by
  // zero.
  const Vec3 unit = length > kNoLength ? along * (1 / length) : Vec3();
  const float distance = Chance().Range(-range, range);
  // Square to the segment within the picture; the sign of `distance` chooses the side.
  if (TypeModeLightning == TypeMode::_2D) return Vec3(unit.y, -unit.x, 0) * distance;
  const auto anyAngle = [] { return static_cast<float>(Chance().Range(0, 360)); };
  // The three random turns mean that the push need not be square to the segment.
  return Turned(Vec3(-unit.y, unit.x, unit.z), Vec3{anyAngle(), anyAngle(), anyAngle()}) * distance;
}

ListLineSubLightning Lightning::BranchFrom(const ListLineSubLightning& stem) const {
  const float angle = Chance().Range(-AngleAdditionalLightning, AngleAdditionalLightning);
  // In 3D the one random angle serves all three axes.
  const Vec3 turn = TypeModeLightning == TypeMode::_2D ? Vec3(0, 0, angle) : Vec3(angle, angle, angle);
  const Vec3 reach = Turned(stem.endP - stem.startP, turn) * LengthScaleAdditionalLightning;
  // The branch starts at the stem's end. Weights go 1, 0.67, 0.44 by generation, and the glow
  // narrows less than the core.
  return {stem.endP, stem.endP + reach, stem.a / kBranchWeight, stem.widthLightning / kBranchWidth,
          stem.widthLightning_glow / kBranchGlowWidth};
}

void Lightning::Draw(const Line& line) {
  const ListLineSubLightning& first = line.front();
  // Neighboring segments share a point, so the first start and then every end give one point more
  // than there are segments. A line is never empty here, since it begins with one segment and
  // splitting only adds more.
  std::vector<Vec2> points{first.startP.xy()};
  for (const ListLineSubLightning& segment : line) points.push_back(segment.endP.xy());
  MolniyaLych.Instantiate<LineSubLightning>(&object()).CreateSubLightning(
      points, ColorLightning, first.a, first.widthLightning, first.widthLightning_glow, MaxTimeLifeSubLightning,
      SortingLayer, OrderLayer);
}

void Lightning::OnPhysicsStep() {
  if (!HasStart) return;
  time += engine::Time::Delta();
  deltaTime += engine::Time::Delta();
  if (time >= MaxTimeLifeLightning) {
    // Returns before the draw below, so no new bolt starts on an object that is being destroyed.
    if (!HasLoop) return object().Destroy();
    time = 0;
  }
  // Uses the current end points, so SetStartPos and SetEndPos take effect with the next bolt.
  if (deltaTime >= DeltaTimeNextSubLightning) CreateM(StartPos, EndPos);
}

// After being disabled, the effect draws nothing more by itself until Create is called again.
void Lightning::OnDisable() { HasStart = false; }

void Lightning::Describe(engine::Fields& fields) {
  fields("MolniyaLych", MolniyaLych)("TypeModeLightning", TypeModeLightning)("HasLoop", HasLoop);
  fields("SortingLayer", SortingLayer)("OrderLayer", OrderLayer)("ColorLightning", ColorLightning);
  fields("MaxTimeLifeLightning", MaxTimeLifeLightning)("MaxTimeLifeSubLightning", MaxTimeLifeSubLightning);
  fields("DeltaTimeNextSubLightning", DeltaTimeNextSubLightning)("QuantityIterations", QuantityIterations);
  fields("OffsetLine", OffsetLine)("OffsetPlusDistanseLine", OffsetPlusDistanseLine);
  fields("AngleAdditionalLightning", AngleAdditionalLightning);
  fields("LengthScaleAdditionalLightning", LengthScaleAdditionalLightning);
  fields("ProbabilityAdditionalLightning", ProbabilityAdditionalLightning);
  fields("WidthLightning", WidthLightning)("WidthLightningGlow", WidthLightningGlow);
}

}  // namespace quillmar
