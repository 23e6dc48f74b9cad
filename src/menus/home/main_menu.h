#pragma once

#include "foundation/screens/screen_manager.h"

namespace engine {
class Button;
}

namespace quillmar {

/// The home screen. When it starts it makes the daily reset, and sends a new player straight into the first battle.
class MainMenu : public GamePlugins::SingletonScreen<MainMenu> {
 public:
  /// Refreshes the badges of the gift, the spin and the quests.
  void UpdateNotification();
  static void OpenProfile();
  /// Offers the gift of a new day.
  void FirstLoginInDay();

  void OnShowFinish() override;
  /// The last popup is gone, and may have changed what there is to claim.
  void onEnableControl() override;
  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;
  void OnStart() override;

 private:
  void BeginNewDay();

  engine::Ref<engine::Object> notiDailyGift, notiSpin, notiDailyQuest;
  engine::Ref<engine::Button> btnProfile;
  engine::Ref<engine::Object> tournamentQuestion;
};

}  // namespace quillmar
