#pragma once

#include <string>
#include <vector>

#include "data/campaign/reduvaz_avoza_data.h"
#include "platform/draw/sprite.h"
#include "platform/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace quillmar {

/// A panel that stops the battle to introduce a kind of zombie.
class ReduvazAvozaNewUnitMenu : public engine::Component {
 public:
  struct UnitData {
    UnitType type = UnitType::MINION;
    std::string title;
    /// Terms.
    std::string description, points;
    engine::Sprite notificationImage, actionImage;

    void Describe(engine::Fields& fields);
  };

  static inline engine::Ref<ReduvazAvozaNewUnitMenu> instance;

  /// Does nothing for a kind without an entry.
  void Show(UnitType type);
  void Hide();
  /// An empty entry for a kind without one.
  UnitData GetNewUnitData(UnitType type) const;

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnWake() override;

 private:
  std::vector<UnitData> units;
  engine::Ref<engine::Text> title, description, points;
  engine::Ref<engine::Image> preview;
};

/// The notice of one newly met kind.
class ReduvazAvozaAlert : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  engine::Ref<engine::Image> image;
};

/// The place for notices of newly met kinds. No kind is announced, so it stays hidden.
class ReduvazAvozaAlertManager : public engine::Component {
 public:
  static constexpr const auto& unitsToCheckFor = ReduvazAvozaData::kAlertKinds;

  void CheckNotifications() {}
  static bool ShouldShowNotificationForUnit(UnitType /*type*/) { return false; }

  void Describe(engine::Fields& fields) override { fields.Optional("newUnitMenu", newUnitMenu); }
  void OnStart() override { object().SetActive(false); }

  engine::Ref<ReduvazAvozaNewUnitMenu> newUnitMenu;
};

}  // namespace quillmar
