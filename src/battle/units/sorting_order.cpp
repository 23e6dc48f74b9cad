/*
 * At the start, puts the first picture found on the object, if any, on the stage layer and sorts
 * the object.
 */
#include "battle/units/sorting_order.h"

#include "battle/seam/battlefield.h"
#include "platform/draw/graphic.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<SortingOrder>();

}  // namespace

void SortingOrder::OnStart() {
  if (auto* picture = object().GetInChildren<engine::Graphic>()) picture->sortingLayer = kStageLayer;
  Battlefield::SetRenderLayer(object());
}

}  // namespace quillmar
