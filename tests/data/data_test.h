#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/net/web.h"
#include "platform/storage/prefs.h"
#include "platform/text/wall_clock.h"
#include "services/analytics/fir_helper.h"
#include "support/game_data.h"
#include "support/log_capture.h"

namespace quillmar {

namespace prefs = engine::prefs;
namespace wall_clock = engine::wall_clock;
using engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

/// A stopped clock on a Wednesday, and the managers on request. Any logged error fails the test.
class DataTest : public testing::Test {
 protected:
  DataTest() { wall_clock::Set(DateTime(2026, 3, 4, 9)); }
  void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

  /// Also a restart: managers that are running make way for new ones.
  void Start() {
    if (managers) managers->Destroy();
    managers = &testing_support::StartGameData();
  }

  /// Lets every open request end and call back.
  static void Settle() {
    constexpr int kFrames = 5;
    for (int frame = 0; frame < kFrames; ++frame) {
      engine::web::FinishOpenRequests();
      engine::Scene::RunFrame();
    }
  }

  static std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& event : vormeg::sdk::FIRhelper::listWaitLog) names.push_back(event.nameevent);
    return names;
  }

  testing_support::LogCapture log;
  engine::Ref<engine::Object> managers;
};

}  // namespace quillmar
