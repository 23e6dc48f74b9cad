/*
 * Keeps the list of enabled graphics. Enabling appends to it; disabling leaves a null at the
 * graphic's own index, so that the other indexes stay right, and All closes such gaps before it
 * hands out the list.
 */
#include "platform/draw/graphic.h"

#include "platform/draw/live_graphics.h"

namespace engine {

void Graphic::Describe(Fields& fields) { fields("color", color)("layer", sortingLayer)("order", sortingOrder); }
void Graphic::OnEnable() { LiveGraphics::Get().Add(*this); }
void Graphic::OnDisable() { LiveGraphics::Get().Remove(*this); }

LiveGraphics& LiveGraphics::Get() {
  static auto& live = *new LiveGraphics;  // objects are ended by Scene::Shutdown, not by static destructors
  return live;
}

void LiveGraphics::Add(Graphic& graphic) {
  // An index of -1 means not listed, so adding twice changes nothing.
  if (graphic.liveIndex >= 0) return;
  graphic.liveIndex = static_cast<int>(graphics.size());
  graphics.push_back(&graphic);
  if (auto* group = dynamic_cast<GraphicGroup*>(&graphic)) liveGroups.push_back(group);
}

void LiveGraphics::Remove(Graphic& graphic) {
  if (graphic.liveIndex < 0) return;
  graphics[std::exchange(graphic.liveIndex, -1)] = nullptr;
  std::erase(liveGroups, &graphic);
  // Closing walks the whole list, so it waits until over half is gaps: with 10 entries, the sixth
  // removal.
  if (++gaps > graphics.size() / 2) CloseGaps();  // a run that never draws must not grow for ever
}

const std::vector<Graphic*>& LiveGraphics::All() {
  if (gaps > 0) CloseGaps();
  return graphics;
}

void LiveGraphics::CloseGaps() {
  std::erase(graphics, nullptr);
  for (std::size_t i = 0; i < graphics.size(); ++i) graphics[i]->liveIndex = static_cast<int>(i);
  gaps = 0;
}

}  // namespace engine
