#pragma once

#include <vector>

#include "foundation/prefs/game_res.h"
#include "platform/draw/sprite.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace engine {
class Image;
}

namespace quillmar {

/// Flies icons from a button to the counters, in real time. It grants nothing.
class GameResAnimation : public engine::Component {
 public:
  /// How one kind of resource flies.
  struct Reward {
    sdk::RES_type res_type = sdk::RES_type::GOLD;
    engine::Sprite icon;
    /// The number of icons.
    int amount = 0;
    float duration = 0;
    engine::Ease EEase = engine::Ease::kLinear;
    engine::Ref<engine::Object> endPoint;

    void Describe(engine::Fields& fields);
  };

  /// Kinds without a record fly nothing.
  void PlayAnimation(const engine::Object& spawnTransform, const std::vector<sdk::RES_type>& kinds);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine Launch(Reward reward, engine::Vec2 start);
  void Fly(const Reward& reward, engine::Vec2 start);

  engine::Ref<engine::Image> iconTemplate;
  std::vector<Reward> resRewards;
};

}  // namespace quillmar
