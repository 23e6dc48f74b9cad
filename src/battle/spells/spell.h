#pragma once

#include "data/economy/shop_data.h"
#include "platform/scene/component.h"

namespace quillmar {

class Team;

/// A special power of one side. It runs, registered with that side under its item, from its cast until its cooldown has
/// passed.
class Spell : public engine::Component {
 public:
  /// Whether the player has a unit that the item would help.
  static bool MayCast(ShopData::Item item);

  /// Casts an instance that was just taken from its pool.
  void Init(Team* caster);
  /// 1 at the cast, 0 when it is over.
  float GetCooldownRatioRemaining() const;
  /// Asked of the template: whether a persona on that side would cast it now.
  virtual bool AiShouldCast(const Team& /*side*/) const { return true; }

  void Describe(engine::Fields& fields) override;
  void OnFrame() override;
  void OnDisable() override;

  float cooldown = 0;
  float castTime = 0;
  ShopData::Item item{};
  engine::Ref<Team> team;

 protected:
  /// What the cast does; runs once for each cast, before its first frame.
  virtual void OnCast() {}
  /// Plays a sound that is heard wherever the camera is.
  static void Announce(std::string_view sound, float volume = 1);

 private:
  bool isCastPending = false;
};

}  // namespace quillmar
