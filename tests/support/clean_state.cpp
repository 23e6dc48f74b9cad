#include "support/clean_state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "platform/core/content.h"
#include "platform/draw/camera.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

extern char** environ;

namespace testing_support {
namespace {

using Environment = std::map<std::string, std::string>;

Environment CurrentEnvironment() {
  Environment variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string_view text(*entry);
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) variables.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  return variables;
}

/// Puts back the variables as the program found them: tests change the time zone and the drivers.
void RestoreEnvironment(const Environment& original) {
  for (const auto& [name, value] : CurrentEnvironment())
    if (!original.contains(name)) unsetenv(name.c_str());
  for (const auto& [name, value] : original) setenv(name.c_str(), value.c_str(), 1);
  tzset();
}

/// Gives every test the state of a fresh process: no objects, the clocks at zero, the shipped content only and the
/// environment as the program found it, whatever the tests before it left behind.
class CleanState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    RestoreEnvironment(original);
    engine::Scene::Clear();
    engine::SetContentRoots({SourcePath("content")});
    engine::SetScreenSize(engine::PixelSize().CanvasSize());
  }

  const Environment original = CurrentEnvironment();
};

const bool kListening = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new CleanState);
  return true;
}();

}  // namespace

std::string SourcePath(std::string_view relative) { return std::string(SOURCE_FOLDER "/").append(relative); }

}  // namespace testing_support
