#pragma once

#include "data/campaign/unlock_feature_data.h"
#include "platform/core/event.h"

namespace engine {
class Object;
}

namespace quillmar {

/// What the battle flow asks of the menus, which supply it. Without them nothing opens, so a battle also runs alone.
class MenuSeam {
 public:
  static MenuSeam& Get();
  /// Returns the one it replaces.
  static MenuSeam* Supply(MenuSeam* menus);

  virtual ~MenuSeam() = default;

  // Screens.
  virtual void ShowMainMenu() {}
  virtual void ShowScreenEndless() {}
  virtual void ShowTournamentMenu() {}

  // Popups that close the open ones.
  virtual void OpenSelectMode() {}
  virtual void OpenSelectLevel() {}
  virtual void OpenUpgrade() {}
  /// The shop, on its tab of spells.
  virtual void OpenShopItems(const engine::Action& /*onBack*/) {}

  // Popups that stack.
  virtual void OpenMatchMaking() {}
  virtual void OpenUnlockFeature(const UnlockFeatureData::UnlockFeature& /*feature*/) {}
  /// Lifts the control above a dimming, under a pointing hand.
  virtual void PointAt(engine::Object& /*control*/) {}
  /// Puts the lifted control back, if there is one, and takes the hand away.
  virtual void StopPointing() {}

  /// Whether an open menu lets the battle's music go on while time stands still, as the shop does.
  virtual bool KeepsBattleMusic() const { return false; }
};

}  // namespace quillmar
