#pragma once

#include <string>
#include <vector>

#include "foundation/prefs/game_res.h"
#include "platform/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace quillmar {

class EnergyResourceUI;

/// The resource bar: gold and gem counters that count to each new amount, and the way to the shop and the settings.
/// A price that could not be paid is told below the counter of what is missing, with a nudge of its "+".
class ResTopUI : public engine::Component {
 public:
  void SetTxtCoin(int startValue, int endValue, float delayTime, bool showAnim);
  void SetTxtGem(int startValue, int endValue, float delayTime, bool showAnim);
  void OpenResourceShop();
  void evtSetting();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  struct Counter {
    Counter(sdk::RES_type kind, const char* missing) : kind(kind), missing(missing) {}
    void Show(int amount);
    void JumpTo(int amount);

    sdk::RES_type kind;
    /// The key of its note's words.
    const char* missing;
    engine::Ref<engine::Text> text;
    /// The red note below it that says what is missing, and its "+", which leads to the shop.
    engine::Ref<engine::Object> shortage, plus;
    int shown = 0, target = 0;
    engine::RoutineHandle count;
  };

  void Change(Counter& counter, int startValue, int endValue, bool showAnim);
  void ShowShortage(Counter& counter);
  void HideShortage(Counter& counter);
  static std::string EndCall(const Counter& counter);
  bool IsFrontmost() const;

  /// The bars in view, in the order they came; the last is in front.
  static inline std::vector<engine::Ref<ResTopUI>> inView;
  static engine::Routine Count(Counter& counter);

  Counter gold{sdk::RES_type::GOLD, "gold_missing"}, gems{sdk::RES_type::GEM, "gems_missing"};
  engine::Ref<engine::Button> btnCoin, btnGem, btnSetting;
  engine::Ref<EnergyResourceUI> energyResourceUI;
};

}  // namespace quillmar
