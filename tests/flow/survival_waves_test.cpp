#include <gtest/gtest.h>

#include "data/campaign/reduvaz_avoza_data.h"
#include "flow/survival/reduvaz_avoza.h"

namespace quillmar {
namespace {

using enum UnitType;
using Kinds = std::vector<UnitType>;

constexpr int kDraws = 200;

const ReduvazAvoza& Night() { return *engine::Prefab::Load("Levels/Reduvaz Avoza/ReduvazAvoza").Get<ReduvazAvoza>(); }

TEST(SurvivalWaves, TheRatingGrowsWithTheNightsAndThenLevelsOff) {
  const std::tuple<int, int, int> bands[] = {{0, 50, 80}, {1, 65, 95}, {2, 103, 126}, {15, 250, 250}, {40, 250, 250}};
  for (const auto& [day, least, most] : bands) {
    for (int draw = 0; draw < kDraws; ++draw) {
      const int rating = ReduvazAvoza::GetWaveRating(day);
      ASSERT_TRUE(rating >= least && rating <= most) << "night " << day << ": " << rating;
    }
  }
}

TEST(SurvivalWaves, TheRatingBuysOnlyTheChosenKindsAndIsNeverOverspent) {
  ReduvazAvoza night;
  night.waveUnits = {{ZOMBIE, 2}, {ZOMBIE_RUNNER, 10}, {ZOMBIE_TANK, 25}};
  EXPECT_EQ(night.BuildWave(100, Kinds{ZOMBIE_RUNNER, ZOMBIE_RUNNER}, false), Kinds(10, ZOMBIE_RUNNER));
  EXPECT_EQ(std::ranges::count(night.BuildWave(101, Kinds{ZOMBIE_TANK}, true), ZOMBIE), 11);

  for (int draw = 0; draw < kDraws; ++draw) {
    const Kinds wave = night.BuildWave(100, Kinds{ZOMBIE_TANK, ZOMBIE_LEADER, ZOMBIE_RUNNER, ZOMBIE_LEADER}, false);
    const auto count = [&](UnitType kind) { return std::ranges::count(wave, kind); };
    const auto spent = count(ZOMBIE_RUNNER) * 10 + count(ZOMBIE_TANK) * 25;
    ASSERT_TRUE(spent > 65 && spent <= 100) << spent;
    ASSERT_TRUE(count(ZOMBIE_LEADER) >= 1 && count(ZOMBIE_LEADER) <= 3);
    ASSERT_EQ(count(ZOMBIE), 0);
  }
}

TEST(SurvivalWaves, ARunMeetsNewKindsNightByNightAndLeadersLast) {
  for (int run = 0; run < 20; ++run) {
    ReduvazAvozaData::SetUnitsSeen({});
    const std::size_t kindsMetBy[] = {1, 2, 3, 4, 5, 5, 6, 6, 6, 6, 6, 7};
    for (int day = 0; day < std::ssize(kindsMetBy); ++day) {
      EXPECT_FALSE(Night().StandardWave(ReduvazAvoza::GetWaveRating(day), day).empty());
      ASSERT_EQ(ReduvazAvozaData::_unitsSeen().size(), kindsMetBy[day]) << "night " << day;
    }
  }
}

}  // namespace
}  // namespace quillmar
