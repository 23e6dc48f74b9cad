#pragma once

#include <map>
#include <string>

#include "foundation/popups/base_popup.h"
#include "platform/storage/prefs.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace GamePlugins {

/// Holds the close of the game while it has progress that the store has not taken: it tries once more to save, and
/// when that fails too, asks the player with a PopupUnsaved.
class UnsavedOnLeaving : public engine::Component {
 public:
  void OnWake() override;
  void OnDestroy() override;
};

/// Says what is not saved and why, as a desktop program does with unsaved work, and offers to try again or to quit
/// without saving. Trying again closes the game once the save works, or else tells the cause as it is now. Closing
/// the popup goes back to the game, which keeps trying to save.
class PopupUnsaved : public BasePopup {
 public:
  /// Fills the words from what stands in the way of saving now.
  void Tell();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;

 private:
  void TryAgain();
  void QuitWithoutSaving();

  engine::Ref<engine::Button> retryButton, quitButton;
  engine::Ref<engine::Text> unsavedText, reasonText;
  /// The words of each cause of a failed save, by the notice that tells it while the game plays.
  std::map<engine::prefs::Notice, std::string> reasonKeys;
  /// For a failure that has no words of its own.
  std::string otherReasonKey;
  /// "{0}" is the number of minutes; the other is for a minute or less.
  std::string minutesKey, minuteKey;
};

}  // namespace GamePlugins
