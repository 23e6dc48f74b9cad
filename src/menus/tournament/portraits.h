#pragma once

#include <string>

#include "data/tournament/personality_record.h"
#include "platform/core/enums.h"
#include "platform/text/strings.h"

namespace quillmar {

/// What the pictures of a persona kind or an avatar are called: "Grandma" for GRANDMA.
template <class Kind>
std::string PortraitName(Kind kind) {
  return engine::Capitalize(engine::ToLower(engine::EnumName(kind)));
}

/// Empty when there is no such picture, here and below.
inline engine::Sprite FindPortrait(const std::string& name) {
  return engine::Sprite::Find("Tournament/Profiles/" + name);
}

inline engine::Sprite FindFullFigure(PersonalityRecord::Type kind) {
  return engine::Sprite::Find("Tournament/Characters/" + PortraitName(kind) + "Full");
}

}  // namespace quillmar
