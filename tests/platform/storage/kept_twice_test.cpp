#include "platform/storage/kept_twice.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine::prefs {
namespace {

constexpr int kToday = 100;

struct Case {
  const char* what;
  std::optional<int> first, second, counts;
};

// Of two copies, the later counts, but never one beyond what the game can have written by now.
TEST(KeptTwice, TheLaterCopyIsNeverOneBeyondItsBound) {
  const Case cases[] = {
      {"the later of two", 98, 99, 99},
      {"one lost", std::nullopt, 99, 99},
      {"both lost", std::nullopt, std::nullopt, std::nullopt},
      {"today", 100, 99, 100},
      {"one set to tomorrow", 101, 99, 99},
      {"one set to the highest int", 99, INT_MAX, 99},
      {"one ahead, the other lost", 101, std::nullopt, std::nullopt},
      {"both ahead, as after the clock was set back", 105, 103, 103},
  };
  for (const Case& tried : cases) {
    EXPECT_EQ(LaterCopy(tried.first, tried.second, kToday), tried.counts) << tried.what;
    EXPECT_EQ(LaterCopy(tried.second, tried.first, kToday), tried.counts) << tried.what << ", the other way round";
  }
}

}  // namespace
}  // namespace engine::prefs
