#pragma once

#include <vector>

#include "data/units/unit_type.h"
#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// One kind and its count in the row of survivors.
class ReduvazAvozAurvivingUnit : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> text;
};

/// The row on a night's intro scroll that counts the player's units by kind, each time it is shown.
class ReduvazAvozAurvivorsDisplay : public engine::Component {
 public:
  struct UnitShowData {
    UnitType type = UnitType::MINER;
    /// Other kinds that are counted with it.
    std::vector<UnitType> smuggledInTypes;
    engine::Sprite sprite;

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;
  void OnEnable() override;

 private:
  /// One for each slot below it, in their order.
  std::vector<UnitShowData> unitsToShow;
};

}  // namespace quillmar
