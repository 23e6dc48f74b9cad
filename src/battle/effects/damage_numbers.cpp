#include "battle/effects/damage_numbers.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/effects/health_bar.h"
#include "battle/pools/asset_cache.h"
#include "battle/pools/timed_return.h"
#include "battle/units/unit.h"

namespace quillmar {
namespace {

using engine::Vec3;

const engine::Name kHealthTick = "HealthTick";
/// Between a number and the bar that it keeps clear of, in world units.
constexpr float kBarGap = 0.04f;

struct Flight {
  engine::Ref<HealthTick> tick;
  engine::Ref<Unit> target;
  HealthTick::DisplayType type;
  bool isCrit;
  float total;
};

std::vector<Flight>& Flights() {
  static auto& flights = *new std::vector<Flight>;
  return flights;
}

/// The amount as a whole number.
std::string Words(float amount) { return std::to_string(static_cast<int>(amount)); }

/// Drops the numbers that have landed, faded or gone back to their pool.
void Forget() {
  std::erase_if(Flights(), [](const Flight& flight) {
    return !flight.tick || !flight.tick->object().activeInScene() || !flight.tick->IsFlying();
  });
}

/// Whether a number that starts at `at` now would pass over `flight` while both show, both rising as expected.
bool IsInTheWay(const Flight& flight, const HealthTick& fresh, HealthTick::DisplayType type, Vec3 at) {
  const HealthTick& tick = *flight.tick;
  const Vec3 there = tick.object().position();
  if (std::abs(there.x - at.x) >= DamageNumbers::kWidth) return false;
  const float age = tick.Age();
  for (float ahead = 0; age + ahead < DamageNumbers::kShowSeconds; ahead += DamageNumbers::kLookStep) {
    const float theirs = there.y + tick.ExpectedRise(flight.type, age + ahead) - tick.ExpectedRise(flight.type, age);
    const float ours = at.y + fresh.ExpectedRise(type, ahead);
    if (std::abs(theirs - ours) < DamageNumbers::kHeight) return true;
  }
  return false;
}

/// Moves a number that would pass over its target's own bar: a figure's above the bar, a structure's below it, since a
/// statue's bar stands just under the HUD. Its sideways drift is allowed for with half a number's width.
void KeepClearOfBar(const Unit& target, HealthTick& tick, HealthTick::DisplayType type) {
  if (!target.healthBar) return;
  const engine::Box bar = target.healthBar->Area(), number = tick.Area();
  const float drift = DamageNumbers::kWidth / 2;
  if (number.max.x <= bar.min.x - drift || number.min.x >= bar.max.x + drift) return;
  const float climb = tick.HighestClimb(type);
  if (number.min.y >= bar.max.y || number.max.y + climb <= bar.min.y) return;
  const float shift =
      target.IsStructure() ? bar.min.y - kBarGap - climb - number.max.y : bar.max.y + kBarGap - number.min.y;
  tick.object().SetPosition(tick.object().position() + Vec3(0, shift, 0));
}

/// Raises `at` above the numbers that it would cover, a few steps at most.
Vec3 FreeSpot(const HealthTick& fresh, HealthTick::DisplayType type, Vec3 at) {
  for (int raise = 0; raise < DamageNumbers::kMostRaises; ++raise) {
    if (std::ranges::none_of(Flights(), [&](const Flight& flight) { return IsInTheWay(flight, fresh, type, at); }))
      break;
    at.y += DamageNumbers::kHeight;
  }
  return at;
}

/// Fades the oldest plain numbers early until there is room for one more. Crits and heals are news that a player
/// looks for, so they go only when nothing plain is left to fade.
void MakeRoom() {
  while (DamageNumbers::Flying() >= DamageNumbers::kMostFlying) {
    auto oldest = std::ranges::max_element(Flights(), {}, [](const Flight& flight) {
      const bool isNews = flight.isCrit || flight.type == HealthTick::DisplayType::HEALING;
      const int rank = flight.tick->IsFading() ? 0 : isNews ? 1 : 2;
      return std::pair(rank, flight.tick->Age());
    });
    oldest->tick->FadeOut();
  }
}

}  // namespace

HealthTick& DamageNumbers::Show(Unit& target, int direction, Vec3 at, float amount, HealthTick::DisplayType type,
                                bool isCrit) {
  Forget();
  const float fullHealth = std::max(target.maxHealth, 1.f);
  const auto same = std::ranges::find_if(Flights(), [&](const Flight& flight) {
    return flight.target.get() == &target && flight.type == type && !flight.isCrit && !isCrit &&
           flight.tick->Age() < kMergeSeconds && !flight.tick->IsFading();
  });
  if (same != Flights().end()) {
    Flight grown = *same;
    Flights().erase(same);
    grown.total += amount;
    grown.tick->init(direction, FreeSpot(*grown.tick, type, at), Words(grown.total), type, false,
                     grown.total / fullHealth);
    KeepClearOfBar(target, *grown.tick, type);
    // The grown number flies a whole life again before its pool takes it back.
    if (auto* timer = grown.tick->object().Get<SetInActiveAfterTimeOnDemand>()) timer->StartTimer();
    Flights().push_back(grown);
    return *grown.tick;
  }

  MakeRoom();
  auto& tick = AssetCache::GetEffect<HealthTick>(kHealthTick);
  std::erase_if(Flights(), [&](const Flight& flight) { return flight.tick.get() == &tick; });
  const HealthTick::DisplayType shown = isCrit ? HealthTick::DisplayType::CRIT : type;
  tick.init(direction, FreeSpot(tick, shown, at), Words(amount), type, isCrit, amount / fullHealth);
  KeepClearOfBar(target, tick, shown);
  Flights().push_back({&tick, &target, type, isCrit, amount});
  return tick;
}

int DamageNumbers::Flying() {
  Forget();
  return static_cast<int>(
      std::ranges::count_if(Flights(), [](const Flight& flight) { return !flight.tick->IsFading(); }));
}

}  // namespace quillmar
