#pragma once

#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

/// The energy counter, with the time to the next point. It counts through changes; when energy is short it flashes,
/// and a note beside it says so in words.
class EnergyResourceUI : public engine::Component {
 public:
  void Initialize() { SetTxtEnergy(0); }
  /// Takes the change; 0 only refreshes.
  void SetTxtEnergy(int amount);
  void UpdateEnergyResourceUI();
  void SetWarningEnergy();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  engine::Routine Count(int amount);
  void Show(int energy, engine::Color color);
  void ShowCountdown();

  engine::Ref<engine::Text> txtEnergy, txtEnergyRecharge;
  engine::Ref<engine::Button> btnEnergy;
  engine::Ref<engine::Object> recharge, shortage;
  engine::RoutineHandle count;
  int shown = 0;
};

}  // namespace quillmar
