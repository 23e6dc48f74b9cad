#include "support/clean_state.h"

#include <gtest/gtest.h>

#include "platform/core/content.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace testing_support {
namespace {

/// Gives every test the state of a fresh process: no objects, the clocks at zero and the shipped content only, whatever
/// the tests before it left behind.
class CleanState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    engine::Scene::Clear();
    engine::SetContentRoots({SourcePath("content")});
    engine::SetScreenSize(engine::PixelSize().CanvasSize());
  }
};

const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
  return true;
}();

}  // namespace

std::string SourcePath(std::string_view relative) { return std::string(SOURCE_FOLDER "/").append(relative); }

}  // namespace testing_support
