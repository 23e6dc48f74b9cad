/*
 * Writes small JSON texts to a file in the data folder and loads them, or declares a setting on
 * the spot and changes it by name. Values live outside the tests, so the first one reads its
 * default before loading anything.
 */
#include "platform/storage/settings.h"

#include <gmock/gmock.h>

#include "platform/net/web.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

void LoadText(std::string_view text) {
  files::Write(data_folder::PathOf("mine.json"), text);
  settings::Load(data_folder::PathOf("mine.json"));
}

TEST(Settings, AFileOverridesOnlyWhatItNames) {
  EXPECT_FALSE(settings::Developer());
  LoadText(R"({"developer": true})");
  EXPECT_TRUE(settings::Developer());
  EXPECT_TRUE(web::IsReachable());
  EXPECT_THAT(settings::Help(), HasSubstr("cheat keys"));
}

TEST(Settings, ABadFileGivesOneLineThatNamesTheProblem) {
  // Each text is paired with what the message must mention: an unknown name, a value of the wrong
  // type, a number too large for its setting, the line of a syntax error, or the kind of root
  // expected.
  const std::pair<const char*, const char*> cases[] = {{R"({"develper": true})", "develper"},
                                                       {R"({"developer": "yes"})", "developer"},
                                                       {R"({"device.apiLevel": 1e12})", "device.apiLevel"},
                                                       {R"({"developer" true})", "line 1"},
                                                       {"[]", "object"}};
  for (const auto& [text, named] : cases) {
    EXPECT_THAT(
        [text = text] { LoadText(text); },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("mine.json"), HasSubstr(named), Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(settings::Load(data_folder::PathOf("absent.json")), std::runtime_error);
}

TEST(Settings, ATextMustBeOneOfItsChoices) {
  const Setting<std::string> outcome{"test.outcome", "", {"win", "lose"}};
  settings::Set("test.outcome", "lose");
  // A refused value leaves the earlier one in place, so the setting still reads "lose".
  EXPECT_THROW(settings::Set("test.outcome", "draw"), std::runtime_error);
  EXPECT_EQ(outcome.Get(), "lose");
}

TEST(Settings, OneDeclaredInAScopeEndsWithIt) {
  { const Setting<int> passing{"test.passing", "Has no default."}; }
  // The inner block has already destroyed the setting, so loading must not miss its value, and its
  // name is free to be declared again.
  EXPECT_NO_THROW(settings::Load());
  EXPECT_NO_THROW(Setting<int>("test.passing", "Declared again."));
}

}  // namespace
}  // namespace engine
