#pragma once

#include <string>

#include "foundation/scene/singleton.h"
#include "platform/text/date_time.h"

namespace quillmar {

/// The energy that ranked battles cost. It refills point by point, also while the game is closed.
class EnergyManager : public sdk::Singleton<EnergyManager> {
 public:
  struct Configure {
    float RechargeTimeInMinutes = 5;
    int MaxStorableEnergy = 10;
    /// Whether additions may go beyond the maximum.
    bool CanStoreMoreEnergy = false;

    void Describe(engine::Fields& fields);
  };

  static constexpr int kRankedBattleCost = 1;

  /// With the change, which is negative for a spend.
  static inline engine::Event<int> OnChangeEnergy;
  static inline engine::Event<> NotifyNotEnoughEnergy;

  Configure configure;
  int CurrentEnergy = 0;
  /// Seconds to the next point.
  float remainRechargingTime = 0;

  /// Adds the whole periods that have passed since the recharge clock started.
  void Synchronize();
  void Initiate() { Synchronize(); }

  int GetCurrentEnergy() const { return CurrentEnergy; }
  bool CanUseEnergy(int amount) const { return CurrentEnergy >= amount; }
  bool IsEnergyFull() const;
  void UseEnergy(int amount);
  /// Spends and calls `cb`, or raises NotifyNotEnoughEnergy.
  void TryToUseEnergy(int amount, const engine::Action& cb = {});
  /// Also restarts the recharge clock.
  void RestoreEnergy(int amount);
  /// "04:59"; empty when full.
  std::string GetRemainRechargeTimeInMinutes() const;

  /// The stored count.
  int currentEnergy() const;
  static engine::DateTime RechargingEnergyStartTime();

  void Describe(engine::Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;

 private:
  void Store() const;
  void RestartClock();
};

}  // namespace quillmar
