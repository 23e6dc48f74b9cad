#include "battle/structures/see_through.h"

#include "battle/seam/battlefield.h"
#include "battle/teams/team.h"
#include "battle/units/unit.h"
#include "platform/draw/graphic.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SeeThrough>();

float Area(const engine::Box& box) {
  const engine::Vec2 size = box.size();
  return size.x > 0 && size.y > 0 ? size.x * size.y : 0;
}

}  // namespace

void SeeThrough::OnWake() { picture = object().Get<engine::Graphic>(); }

void SeeThrough::OnEnable() { lastHiding = -1; }

engine::Box SeeThrough::Core() const {
  const engine::Box bounds = picture->Bounds();
  const float inset = bounds.size().x * (1 - coreWidth) / 2;
  return {{bounds.min.x + inset, bounds.min.y}, {bounds.max.x - inset, bounds.max.y}};
}

bool SeeThrough::Hides(const Unit& unit) const { return Hides(unit, picture->object().depth(), Core()); }

bool SeeThrough::Hides(const Unit& unit, float depth, const engine::Box& core) const {
  if (unit.IsDead() || unit.IsStructure() || !unit.object().activeInScene()) return false;
  if (unit.position().y <= depth) return false;  // nearer: drawn in front
  // Most figures stand far from the statue: they need not be posed to know it hides nothing of them.
  if (coveredShare > 0 && !unit.RendererReach().Overlaps(core)) return false;
  const engine::Box body = unit.RendererBounds();
  const float area = Area(body);
  return area > 0 && Area(body.Intersection(core)) >= area * coveredShare;
}

float SeeThrough::Alpha() const { return picture ? picture->color.a : 1; }

void SeeThrough::OnLateFrame() {
  const Battlefield* field = Battlefield::current;
  if (!picture || !field) return;
  // The picture stays where it is while the figures are looked at.
  const float depth = picture->object().depth();
  const engine::Box core = Core();
  bool isHiding = false;
  for (const Team* side : {field->friendlyTeam, field->enemyTeam}) {
    if (!side) continue;
    for (const Unit* unit : side->units) isHiding = isHiding || Hides(*unit, depth, core);
  }
  // Figures step to and fro behind a statue as they fight, so it stays faded a while after the last has left.
  if (isHiding) lastHiding = engine::Time::Now();
  const bool isFaded = isHiding || (lastHiding >= 0 && engine::Time::Now() - lastHiding < holdSeconds);
  picture->SetAlpha(engine::MoveTowards(picture->color.a, isFaded ? alpha : 1, engine::Time::Delta() * fadeSpeed));
}

void SeeThrough::Describe(engine::Fields& fields) {
  fields("alpha", alpha)("coreWidth", coreWidth)("coveredShare", coveredShare);
  fields("fadeSpeed", fadeSpeed)("holdSeconds", holdSeconds);
}

}  // namespace quillmar
