/*
 * Sets the sprite on its own object's renderer, blue for the friendly side, otherwise red.
 */
#include "battle/structures/wall_banner.h"

#include "platform/draw/sprite_renderer.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<WallBanner>();

}  // namespace

void WallBanner::Show(bool isFriendly) { object().Require<engine::SpriteRenderer>().sprite = isFriendly ? blue : red; }

}  // namespace quillmar
