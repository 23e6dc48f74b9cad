#include <gtest/gtest.h>

#include "platform/storage/forms.h"

namespace quillmar {
namespace {

namespace prefs = engine::prefs;

// The stand-in reads its notifications as a JSON list of what the game hands over: anything else is damage, for the
// store to mend and tell, not for the stand-in to drop in silence.
TEST(LocalDevice, TheStoredNotificationsAreAList) {
  EXPECT_TRUE(prefs::Reads("standin_notifications", std::string("[]")));
  EXPECT_TRUE(prefs::Reads("standin_notifications",
                           std::string(R"([{"hour":9,"minus":30,"repeat":"","titleNoti":"a","msgNoti":"b"}])")));
  for (const char* damaged : {"", "abc", "{}", "1e999", "[{", "[{}]", R"([{"level":-7,"unitType":99},{}])",
                              R"([{"hour":9,"titleNoti":"a"}])"})
    EXPECT_FALSE(prefs::Reads("standin_notifications", std::string(damaged))) << damaged;
}

}  // namespace
}  // namespace quillmar
