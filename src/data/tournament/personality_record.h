#pragma once

#include <string>
#include <string_view>

#include "platform/draw/sprite.h"
#include "platform/scene/prefab.h"

namespace quillmar {

/// Who a computer opponent is: what the bracket, the rank bands and the menus know of it. The battle's Personality
/// derives from this and adds how it fights.
class PersonalityRecord : public engine::Component {
 public:
  /// The saved bracket holds these names.
  // clang-format off
  enum class Type {
    FILLER, PLAYER, GRANDMA, CHEERLEADER, FOOTBALLER, CLIMBER, BIKER, GOTH, BRO, SKATER, NERD, GAMER, TROMBLEK, PRO,
    FILLER1, FILLER2, FILLER3, FILLER4, FILLER5, FILLER6, FILLER7, FILLER8, FILLER9,
    FILLER10, FILLER11, FILLER12, FILLER13, FILLER14, FILLER15, FILLER16, FILLER17, FILLER18,
  };
  // clang-format on
  enum class Tier { BOTTOM, MID, TOP };
  enum class UserControlSkill { VERY_LIMITED, LIMITED, USES_IT_BUT_NOT_WELL, NORMAL, PRO, HARDCORE, MASTER };

  Type type = Type::FILLER;
  UserControlSkill userControlSkill = UserControlSkill::USES_IT_BUT_NOT_WELL;
  Tier tier = Tier::BOTTOM;
  float rating = 0;
  std::string name;
  std::string description;
  /// The enemy's statue in a tournament battle.
  engine::Prefab statue;
  engine::Sprite smallProfilePicture;
  engine::Sprite largeProfilePicture;

  void Describe(engine::Fields& fields) override;
};

/// A persona's template, through which its authored values can be read: `opponent->name`. Empty by default.
struct Persona {
  static Persona Load(std::string_view path) { return {engine::Prefab::Load(path)}; }

  engine::Prefab prefab;

  explicit operator bool() const { return static_cast<bool>(prefab); }
  bool operator==(const Persona&) const = default;
  /// Throws for an empty persona.
  const PersonalityRecord* operator->() const;
};

}  // namespace quillmar
