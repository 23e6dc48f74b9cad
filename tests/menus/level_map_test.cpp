/*
 * Builds level dots from their prefab and checks that the lock picture and the button agree on
 * which levels can be played.
 */
#include <gtest/gtest.h>

#include "menus/road/popup_select_level.h"
#include "platform/scene/prefab.h"
#include "platform/ui/button.h"
#include "support/game_data.h"

namespace quillmar {
namespace {

TEST(LevelMap, OnlyTheLevelsNotYetReachedAreLockedAndSaySo) {
  testing_support::StartGameData();
  constexpr int kReached = 3;
  struct Case {
    int level;
    bool locked;
  };
  // The border is what matters: level 3, the one reached, is open, and 4 is the first locked one.
  for (const auto [level, locked] : {Case{2, false}, Case{kReached, false}, Case{kReached + 1, true}, Case{30, true}}) {
    SCOPED_TRACE(level);
    engine::Object& dot = engine::Prefab::Load("Home/LevelDot").Instantiate();
    dot.Require<LevelUI>().Initialize(level, kReached);
    EXPECT_EQ(dot.Find("imgLock")->activeSelf(), locked);
    EXPECT_EQ(dot.Require<engine::Button>().usable(), !locked);
  }
}

}  // namespace
}  // namespace quillmar
