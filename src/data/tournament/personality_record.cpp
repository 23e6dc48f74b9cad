/*
 * Lists a persona's authored fields under the names they are stored by, and lets a Persona reach
 * them on its prefab's prototype.
 */
#include "data/tournament/personality_record.h"

namespace quillmar {

void PersonalityRecord::Describe(engine::Fields& fields) {
  fields("type", type)("userControlSkill", userControlSkill)("tier", tier)("rating", rating);
  fields("name", name)("description", description)("statue", statue);
  fields("smallProfilePicture", smallProfilePicture)("largeProfilePicture", largeProfilePicture);
}

// Test the Persona with its bool before using `->`.
const PersonalityRecord* Persona::operator->() const {
  if (!prefab) throw std::logic_error("there is no persona");
  return &prefab.Prototype().Require<PersonalityRecord>();
}

}  // namespace quillmar
