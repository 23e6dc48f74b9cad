#pragma once

#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace quillmar {

/// The scroll that introduces a battle; closing it starts the battle. Its parent object is its backdrop.
class StartOfGameScroll : public engine::Component {
 public:
  /// Shows it for the loaded level.
  void Load();
  void Close();
  engine::Text* Title() const { return title; }

  void Describe(engine::Fields& fields) override;
  void Listen(engine::Messages& messages) override;

 private:
  void SetShown(bool isShown);
  void IntroduceCampaignLevel();
  void IntroduceTournamentRound();

  engine::Ref<engine::Text> title, description, objective;
  engine::Ref<engine::Object> reduvazAvozAurvivorsDisplay;
};

}  // namespace quillmar
