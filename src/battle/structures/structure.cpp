/*
 * Gives statues and barricades their shared body: a hit box taken from the collider, visible
 * bounds taken from the picture, and a health bar hung over the hit box.
 */
#include "battle/structures/structure.h"

#include "battle/effects/health_bar.h"
#include "battle/teams/team.h"
#include "data/audio/play_sound.h"
#include "platform/draw/graphic.h"
#include "platform/physics/collider.h"
#include "platform/scene/prefab.h"

namespace quillmar {
namespace {}  // namespace

engine::Box Structure::HitBox() const { return boxCollider2d->Bounds(); }

engine::Box Structure::RendererBounds() const { return renderer->Bounds(); }

// Both the picture's component and its object are switched on, since either one being off would
// keep it hidden.
void Structure::Raise(Team* side) {
  team = side;
  SetEnabled(true);
  renderer->SetEnabled(true);
  renderer->object().SetActive(true);
}

// Later calls only move the existing bar.
void Structure::PlaceHealthBar(float y) {
  if (!healthBar) healthBar = &engine::Prefab::Load("HealthBarCanvas").Instantiate<HealthBar>(&object());
  healthBar->object().SetPosition(engine::Vec3(HitBox().centre().x, y, position().y - 1));
}

void Structure::PlayCollapse(std::string_view sound) const { PlayPlainSound(sound, position()); }

void Structure::Describe(engine::Fields& fields) {
  Unit::Describe(fields);
  fields("renderer", renderer);
}

}  // namespace quillmar
