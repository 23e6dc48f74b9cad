// Which zombies a night brings, when they come and where.

#include "battle/pools/asset_cache.h"
#include "battle/teams/team.h"
#include "battle/units/unit_support.h"
#include "battle/units/zombie.h"
#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/game.h"
#include "flow/survival/reduvaz_avoza.h"
#include "platform/core/random.h"

namespace quillmar {
namespace {

using enum UnitType;
using Kinds = std::vector<UnitType>;
namespace Random = engine::Random;

// The kinds that a run meets, in ever wider circles.
const Kinds kFirstKinds{ZOMBIE, ZOMBIE_RISER, ZOMBIE_THROWER};
const Kinds kWithCrawlers{ZOMBIE, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER};
const Kinds kWithRunners{ZOMBIE, ZOMBIE_RUNNER, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER};
const Kinds kWithTanks{ZOMBIE, ZOMBIE_TANK, ZOMBIE_RUNNER, ZOMBIE_RISER, ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER};
const Kinds kLeaders{ZOMBIE_LEADER, ZOMBIE_TANK_LEADER};
const Kinds kWithLeaders{ZOMBIE_LEADER, ZOMBIE_TANK_LEADER,   ZOMBIE,        ZOMBIE_TANK, ZOMBIE_RUNNER,
                         ZOMBIE_RISER,  ZOMBIE_RISER_CRAWLER, ZOMBIE_THROWER};

// Ratings are the points that a wave may spend. The first two nights have their own bases, and the
// spread is the most that chance adds.
constexpr float kFirstRating = 50, kSecondRating = 65, kEarlyRatingSpread = 30;
constexpr float kBaseRating = 80, kGreatestRating = 250, kNightsToGreatestRating = 15, kNightSpread = 2;
constexpr int kFirstNightOfFullHordes = 20;
constexpr float kSecondLeaderChance = 0.5f, kThirdLeaderChance = 0.3f;
constexpr int kRatingPerExtraZombie = 10;

constexpr float kDropChance = 0.5f, kLargestGroup = 6, kStraggleSeconds = 2;
constexpr int kLastUnscaledNight = 2;
constexpr float kRiseInsideArmyChance = 0.35f, kRiseRange = 12;
constexpr SoundCue kRiseCue{1, SoundCue::kAnywhere, 128, MixerGroup::DEFAULT};

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

bool Contains(std::span<const UnitType> kinds, UnitType kind) { return std::ranges::count(kinds, kind) > 0; }

/// One that the run has not met yet, or any when it has met them all.
UnitType Unseen(const Kinds& kinds) {
  // Reads the record without adding to it; BuildWave is what notes a kind as seen.
  const Kinds seen = ReduvazAvozaData::_unitsSeen();
  Kinds fresh = kinds;
  std::erase_if(fresh, [&](UnitType kind) { return Contains(seen, kind); });
  return Random::Pick(fresh.empty() ? kinds : fresh);
}

/// The entry that leaves the list is drawn apart from the one that is taken, so a kind may come twice.
Kinds Pick(std::size_t count, Kinds kinds) {
  Kinds picked;
  // The list loses one entry per draw, so the result is shorter than `count` if the kinds run out.
  while (picked.size() < count && !kinds.empty()) {
    picked.push_back(Random::Pick(kinds));
    kinds.erase(kinds.begin() + Random::Range(0, static_cast<int>(kinds.size())));
  }
  return picked;
}

Kinds With(Kinds kinds, UnitType another) {
  kinds.push_back(another);
  return kinds;
}

// Before night 20, a single roll gives one draw in 10% of cases, two in 20%, three in 30% and four
// in 40%. From then on it gives two draws in 10%, three in 20% and the full list in the other 70%.
Kinds LateKinds(int day) {
  const float roll = Random::Value();
  if (day < kFirstNightOfFullHordes) return Pick(roll < 0.1f ? 1 : roll < 0.3f ? 2 : roll < 0.6f ? 3 : 4, kWithLeaders);
  return roll < 0.3f ? Pick(roll < 0.1f ? 2 : 3, kWithLeaders) : kWithLeaders;
}

struct NightPlan {
  Kinds kinds;
  bool hasExtraZombies = false;
};

// The early nights are scripted to bring in kinds the run has not met, out of a list that widens
// with the nights. The flag asks for plain zombies on top of the rating.
NightPlan PlanNight(int day) {
  // clang-format off
  switch (day) {
    case 0: return {{ZOMBIE}};
    case 1: return {{Unseen(kFirstKinds)}, true};
    case 2: return {{Unseen(kWithCrawlers)}, true};
    case 3: return {kWithCrawlers};
    case 4: return {{Unseen(kWithRunners)}, true};
    case 5: return {Pick(3, kWithRunners)};
    case 6: return {{Unseen(kWithTanks)}, true};
    // The fresh kind may also be among the two picked, which leaves the night with fewer different
    // kinds but does no harm in BuildWave.
    case 7: { const UnitType fresh = Unseen(kWithTanks); return {With(Pick(2, kWithTanks), fresh)}; }
    case 8: return {Pick(3, kWithTanks), true};
    case 9: case 10: return {Pick(3, kWithTanks)};
    case 11: { const UnitType leader = Unseen(kLeaders); return {With(Pick(3, kWithTanks), leader)}; }
    case 12: return {Pick(4, kWithLeaders)};
    case 13: return {Pick(3, kWithLeaders)};
    default: return {LateKinds(day)};
  }
  // clang-format on
}

// One leader in 50% of cases, two in 35% (0.5 * 0.7) and three in 15% (0.5 * 0.3).
int CountOfLeaders() {
  if (Random::Value() >= kSecondLeaderChance) return 1;
  return Random::Value() < kThirdLeaderChance ? 3 : 2;
}

/// How far into the wave a group headed by that kind comes, as a fraction.
float GroupStart(UnitType kind) {
  // Leaders come in the first quarter, runners not before it, and risers not in the last; other
  // kinds may come at any time.
  constexpr float kEarly = 0.25f, kLate = 0.75f;
  if (kind == ZOMBIE_RISER) return Random::Range(0.f, kLate);
  if (kind == ZOMBIE_RUNNER) return Random::Range(kEarly, 1.f);
  return Random::Range(0.f, Contains(kLeaders, kind) ? kEarly : 1.f);
}

}  // namespace

int ReduvazAvoza::GetWaveRating(int day) {
  // Night 0 rates from 50 to 80 and night 1 from 65 to 95.
  if (day < 2) return Ceil((day == 0 ? kFirstRating : kSecondRating) + kEarlyRatingSpread * Random::Value());
  // Chance puts a night up to two nights ahead on the climb from 80 to 250. Night 5 has a progress
  // of 5/15 to 7/15, which gives a rating of 137 to 160.
  const float progress = (static_cast<float>(day) + kNightSpread * Random::Value()) / kNightsToGreatestRating;
  return Ceil(engine::Lerp(kBaseRating, kGreatestRating, progress));
}

ReduvazAvoza::Wave ReduvazAvoza::StandardWave(int rating, int day) const {
  const NightPlan plan = PlanNight(day);
  return BuildWave(rating, plan.kinds, plan.hasExtraZombies);
}

ReduvazAvoza::Wave ReduvazAvoza::BuildWave(int rating, std::span<const UnitType> kinds,
                                           bool shouldThrowInAFewZombies) const {
  Wave wave;
  const auto add = [&wave](int count, UnitType kind) {
    wave.insert(wave.end(), static_cast<std::size_t>(count), kind);
  };
  for (const UnitType kind : kinds) {
    ReduvazAvozaData::SeenUnit(kind);
    // Leaders come on top of the rating and cost none of it. A leader listed twice is added once,
    // since the wave already holds it.
    if (Contains(kLeaders, kind) && !Contains(wave, kind)) add(CountOfLeaders(), kind);
  }

  std::vector<std::pair<WaveUnit, float>> shares;
  float total = 0;
  // Walks the priced entries rather than `kinds`, so a kind that was picked twice gets no second
  // share, and one without an entry gets none.
  for (const WaveUnit& entry : waveUnits) {
    if (!Contains(kinds, entry.unitType) || Contains(kLeaders, entry.unitType)) continue;
    // Above 0, so that the total can be divided by.
    total += shares.emplace_back(entry, 1 - Random::Value()).second;
  }
  // Each weight's part of the rating is divided by the kind's price and rounded down. With a
  // rating of 90 and weights of 0.75 and 0.25, a kind at 2 points gets 67.5 / 2, so 33, and one at
  // 1 point gets 22.
  for (const auto& [entry, weight] : shares)
    add(static_cast<int>(weight / total * static_cast<float>(rating) / static_cast<float>(entry.value)),
        entry.unitType);

  // A rating of 82 adds 9.
  if (shouldThrowInAFewZombies) add(Ceil(static_cast<float>(rating) / kRatingPerExtraZombie), ZOMBIE);
  return wave;
}

// Cuts the wave into runs of neighbours. BuildWave lists the units kind by kind, so a group is
// mostly of one kind, and its first member decides when it comes.
void ReduvazAvoza::SpawnWave(float seconds, float delay) {
  const Wave wave = StandardWave(GetWaveRating(currentDay), currentDay);
  for (std::span<const UnitType> rest = wave; !rest.empty();) {
    // Half the turns drop one unit and the others send a group of up to 6, on average 3.5. A wave
    // of 90 thus brings about 70.
    if (Random::Value() < kDropChance) {
      rest = rest.subspan(1);
      continue;
    }
    const std::size_t size = std::min(rest.size(), static_cast<std::size_t>(Ceil(kLargestGroup * Random::Value())));
    const float start = delay + seconds * GroupStart(rest.front());
    for (const UnitType kind : rest.first(size))
      StartRoutine(SpawnLater(kind, start + kStraggleSeconds * Random::Value()));
    rest = rest.subspan(size);
  }
}

// Takes the kind by value because the wait outlasts the wave that SpawnWave built. The unit is
// counted as due before the wait and as spawned after it, even if the game has ended, and Night
// compares the two counts.
engine::Routine ReduvazAvoza::SpawnLater(UnitType unitType, float seconds) {
  ++numUnitsToSpawn;
  co_await engine::Seconds(seconds);
  ++numUnitsSpawned;
  if (!game().hasEnded) BuildUnit(unitType);
}

Unit* ReduvazAvoza::BuildUnit(UnitType unitType) {
  return unitType == ZOMBIE_RISER ? RiserSpawn(Random::Value() < kRiseInsideArmyChance) : SpawnUnit(unitType);
}

Unit* ReduvazAvoza::SpawnUnit(UnitType unitType) {
  Unit* zombie = game().enemyTeam->BuildUnit(unitType, true);
  // Whole periods since night 2, rounded down. With a factor of 1.5 and a period of 3, nights 0 to
  // 4 keep a strength of 1, nights 5 to 7 have 1.5 and nights 8 to 10 have 2.25. The period must
  // not be 0.
  const int steps = std::max(currentDay - kLastUnscaledNight, 0) / scalingPeriod;
  const float strength = std::pow(scalingFactor, static_cast<float>(steps));
  zombie->SetMultipliers(strength, strength);
  return zombie;
}

Unit* ReduvazAvoza::RiserSpawn(bool insideFriendlyArmy) {
  // Goes through SpawnUnit because BuildUnit sends risers back here. The cast throws if the unit
  // is not a Zombie.
  auto& riser = dynamic_cast<Zombie&>(*SpawnUnit(ZOMBIE_RISER));
  const Team& army = *game().friendlyTeam;
  const Team& horde = *game().enemyTeam;
  // With no foremost unit, the horde's average position stands in for its front.
  const float front = horde.mostForwardUnit ? horde.mostForwardUnit->position().x : horde.AverageMilitaryPositionX();
  // The grave lies up to 12 past this point. Starting 6 short of the army's average spreads it 6
  // to either side; otherwise it lies from the horde's front to 12 behind it.
  const float nearest = insideFriendlyArmy ? army.AverageMilitaryPositionX() - kRiseRange / 2 : front;
  // Keeps the grave from lying beyond the army's wall.
  const float x = std::max(army.WallX(), nearest + kRiseRange * Random::Value());
  const engine::Vec3 grave{x, Game::YAtDepth(Random::Value()), 0};
  riser.SetPosition(grave);
  riser.FaceDirection(-1);

  engine::Object& dirt = AssetCache::GetEffect("DirtRise");
  dirt.SetPosition(grave);
  // Set after both have been placed at the grave, so that the dirt is layered with the riser it
  // belongs to.
  Game::SetRenderLayer(dirt, &riser.object());
  PlaySound("ZombiesRiseDirt", object().position(), kRiseCue);
  riser.KnockBackAroundRise();
  return &riser;
}

}  // namespace quillmar
