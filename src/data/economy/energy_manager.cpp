/*
 * Keeps a stored energy count that refills one point per period, whether or not the game runs.
 * Waking credits the periods that passed since the stored start time; after that, each frame below
 * the maximum counts the remaining time down and restores a point when it runs out. Spending and
 * restoring store the new count before they raise OnChangeEnergy.
 */
#include "data/economy/energy_manager.h"

#include <algorithm>
#include <cmath>

#include "data/storage/stored.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"

namespace quillmar {
namespace {

const bool kRegistered = engine::Register<EnergyManager>();

constexpr std::string_view kEnergyKey = "energy";
constexpr std::string_view kStartTimeKey = "recharging_energy_start_time";
constexpr float kSecondsPerMinute = 60;

const bool kDeclared = stored::DeclareTime(std::string(kStartTimeKey)) &&
                       engine::prefs::Declare(std::string(kEnergyKey), engine::prefs::Count());
}  // namespace

void EnergyManager::OnWake() {
  Singleton::OnWake();
  Synchronize();
}

void EnergyManager::OnFrame() {
  if (CurrentEnergy >= configure.MaxStorableEnergy) return;
  remainRechargingTime -= engine::Time::RealDelta();
  if (remainRechargingTime <= 0) RestoreEnergy(1);
}

void EnergyManager::Synchronize() {
  CurrentEnergy = currentEnergy();
  if (CurrentEnergy >= configure.MaxStorableEnergy) return;

  const engine::DateTime now = engine::wall_clock::UtcNow();
  const engine::DateTime start = RechargingEnergyStartTime();
  if (start > now) return RestartClock();  // the device's clock was set back

  const double period = configure.RechargeTimeInMinutes;
  const double periods = std::trunc((now - start).TotalMinutes() / period);
  // Compared as a double before the cast, as a very long absence could give more periods than an
  // int holds.
  if (CurrentEnergy + periods > configure.MaxStorableEnergy) {
    CurrentEnergy = configure.MaxStorableEnergy;
  } else {
    CurrentEnergy += static_cast<int>(periods);
    // Moves the start by whole periods only, so the unfinished one still counts: with a period of
    // 5 minutes and 12 minutes gone, 2 points are added and 180 seconds remain.
    const engine::DateTime periodStart = start.AddMinutes(periods * period);
    stored::SetTime(kStartTimeKey, periodStart);
    remainRechargingTime = static_cast<float>((periodStart.AddMinutes(period) - now).TotalSeconds());
  }
  Store();
}

bool EnergyManager::IsEnergyFull() const { return currentEnergy() >= configure.MaxStorableEnergy; }

void EnergyManager::UseEnergy(int amount) {
  if (!CanUseEnergy(amount)) return;
  // The countdown stands still at the maximum, so a new period begins here; below it, the running
  // one goes on.
  if (CurrentEnergy == configure.MaxStorableEnergy) RestartClock();
  CurrentEnergy -= amount;
  Store();
  OnChangeEnergy.Raise(-amount);
}

void EnergyManager::TryToUseEnergy(int amount, const engine::Action& cb) {
  if (!CanUseEnergy(amount)) return NotifyNotEnoughEnergy.Raise();
  UseEnergy(amount);
  engine::Call(cb);
}

void EnergyManager::RestoreEnergy(int amount) {
  if (amount > 0) {
    CurrentEnergy += amount;
    if (!configure.CanStoreMoreEnergy) CurrentEnergy = std::min(CurrentEnergy, configure.MaxStorableEnergy);
  }
  Store();
  // OnFrame needs this: with the remaining time left at or below 0, it would restore a point in
  // each frame.
  RestartClock();
  OnChangeEnergy.Raise(amount);
}

std::string EnergyManager::GetRemainRechargeTimeInMinutes() const {
  if (CurrentEnergy >= configure.MaxStorableEnergy) return {};
  // Both parts are cut, not rounded: 125.7 seconds gives 02:05.
  return engine::Format("{0:00}:{1:00}", static_cast<int>(remainRechargingTime / kSecondsPerMinute),
                        static_cast<int>(std::fmod(remainRechargingTime, kSecondsPerMinute)));
}

int EnergyManager::currentEnergy() const {
  // A missing entry reads as full, and a negative one as 0.
  return std::max(engine::prefs::GetInt(kEnergyKey, configure.MaxStorableEnergy), 0);
}

engine::DateTime EnergyManager::RechargingEnergyStartTime() { return stored::GetTime(kStartTimeKey); }

void EnergyManager::Store() const { engine::prefs::SetInt(kEnergyKey, CurrentEnergy); }

void EnergyManager::RestartClock() {
  stored::SetTime(kStartTimeKey, engine::wall_clock::UtcNow());
  remainRechargingTime = configure.RechargeTimeInMinutes * kSecondsPerMinute;
}

void EnergyManager::Configure::Describe(engine::Fields& fields) {
  fields("RechargeTimeInMinutes", RechargeTimeInMinutes)("MaxStorableEnergy", MaxStorableEnergy);
  fields("CanStoreMoreEnergy", CanStoreMoreEnergy);
}

void EnergyManager::Describe(engine::Fields& fields) { fields("configure", configure); }

}  // namespace quillmar
