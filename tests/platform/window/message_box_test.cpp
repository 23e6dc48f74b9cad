/*
 * Checks that message boxes depend on the environment: a display must be named, and the video
 * driver must not be one that draws nowhere.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window/message_box.h"

namespace engine {
namespace {

void Set(const char* name, const char* value) {
  // Null removes the variable, which is not the same as setting it to an empty text.
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(MessageBoxTest, ShowsOnlyWhereADesktopCanSeeIt) {
  struct Case {
    const char *display, *wayland, *driver;
    bool shows;
  };
  for (const Case& c : {Case{":0", nullptr, nullptr, true}, Case{nullptr, "wayland-0", nullptr, true},
                        Case{":0", nullptr, "x11", true}, Case{nullptr, nullptr, nullptr, false},
                        Case{":0", nullptr, "dummy", false}, Case{":0", "wayland-0", "offscreen", false}}) {
    // All three are set for each case, so nothing carries over from the one before.
    Set("DISPLAY", c.display);
    Set("WAYLAND_DISPLAY", c.wayland);
    Set("SDL_VIDEODRIVER", c.driver);
    EXPECT_EQ(HasDisplay(), c.shows) << (c.display ? c.display : "-") << " " << (c.driver ? c.driver : "-");
  }
  Set("DISPLAY", nullptr);
  Set("WAYLAND_DISPLAY", nullptr);
  // With no display the call has to return false at once instead of waiting for a click.
  EXPECT_FALSE(ShowMessageBox("Quillmar", "nobody reads this"));
}

}  // namespace
}  // namespace engine
