#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
}

namespace quillmar {

/// The home screen's question before the tournament. Activating its object asks it.
class AreYouSureForTournament : public engine::Component {
 public:
  void NotYesButton();
  void ContinueToTournament();

  void Describe(engine::Fields& fields) override;
  void OnStart() override;

 private:
  engine::Ref<engine::Button> notYetButton, continueButton;
};

}  // namespace quillmar
