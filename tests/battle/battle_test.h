#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/test_battlefield.h"
#include "platform/scene/scene.h"
#include "support/log_capture.h"

namespace quillmar {

/// A test on a fresh battlefield, which fails when an error is logged.
class BattleTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  Team& friends() const { return *field.friendlyTeam; }
  Team& enemies() const { return *field.enemyTeam; }
  TestLevel& level() const { return *field.level; }
  static void RunFor(float seconds) { engine::Scene::RunFor(seconds); }
  static bool RunUntil(const std::function<bool()>& condition, float seconds = 30) {
    return TestBattlefield::RunUntil(condition, seconds);
  }
  /// Keeps the side's units where they are, without an AI.
  void HoldStill(const Team& team) const {
    level().holdsStill = [&team](const Unit& unit) { return unit.team == &team; };
  }

  testing_support::LogCapture log;
  TestBattlefield field;
};

}  // namespace quillmar
