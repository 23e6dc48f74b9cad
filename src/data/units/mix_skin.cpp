/*
 * Puts together a figure's look from the shared body skin and one skin for each of three slots.
 */
#include "data/units/mix_skin.h"

#include "platform/skeleton/skeleton.h"

namespace quillmar {

void MixSkin::Mixing(engine::Skeleton& skeleton, std::string_view headSkinName, std::string_view leftHandSkinName,
                     std::string_view rightHandSkinName) {
  // Falls back to the slot's first skin, so a roster entry without a skin name still gets dressed.
  const auto part = [](std::string_view chosen, std::string_view first) {
    return engine::Name(chosen.empty() ? first : chosen);
  };
  skeleton.SetSkins({engine::Name("Default_1"), part(headSkinName, "Head/0"), part(leftHandSkinName, "Left_hand/0"),
                     part(rightHandSkinName, "Right_hand/0")});
}

}  // namespace quillmar
