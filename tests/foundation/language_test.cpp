#include <gmock/gmock.h>

#include "foundation/seam.h"
#include "foundation/text/text_mutil.h"
#include "foundation/text/ui_extensions.h"
#include "platform/scene/prefab.h"
#include "platform/scene/scene.h"
#include "platform/text/terms.h"
#include "platform/ui/text.h"
#include "support/clean_state.h"
#include "support/log_capture.h"

namespace vormeg::sdk {
namespace {

using engine::Text;

class Language : public testing::Test {
 protected:
  Language() { engine::AddContentRoot(testing_support::SourcePath("tests/foundation/content")); }

  static Text& Label(const std::string& components) {
    return engine::Prefab::Parse(R"({"components": )" + components + "}").Instantiate<Text>();
  }

  MutilLanguage& language = MutilLanguage::Instance();
};

TEST_F(Language, FollowsTheDeviceAndFillsGapsFromTheDefault) {
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("greeting", "not loaded"), "not loaded");
  Seam::Get().deviceCodes = [] { return DeviceCodes{"ja"}; };
  language.initRes();
  EXPECT_TRUE(language.isChangeFont());
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("greeting"), "こんにちは");
  EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("count"), "many");
  EXPECT_EQ(engine::terms::Translate("Night"), "夜");

  for (const char* withoutFile : {"ko", "vi", "../settings"}) {
    language.setLang(withoutFile);
    EXPECT_FALSE(language.isChangeFont());
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("greeting"), "hello THERE");
    EXPECT_EQ(engine::terms::Translate("Night"), "Night");
  }
}

TEST_F(Language, AppliesFormatThenCase) {
  language.initRes();
  EXPECT_EQ(MutilLanguage::getStringWithKey("greeting", StateCapText::FirstCap), "Hello THERE");
  EXPECT_EQ(MutilLanguage::getStringWithKey("greeting", StateCapText::FirstCapOnly), "Hello there");
  EXPECT_EQ(MutilLanguage::getStringWithKey("level", StateCapText::AllCap, FormatText::F_Int, 5), "LEVEL 5");
  EXPECT_EQ(MutilLanguage::getStringWithKey("level", StateCapText::None, FormatText::F_Array, 5), "level {0}");
  EXPECT_EQ(MutilLanguage::getStringWithKey("absent", StateCapText::AllLow, FormatText::F_Int, 5, "X {0}"), "x {0}");
}

TEST_F(Language, LabelsWithAKeyFollowAChangeOfLanguage) {
  Text& plain = Label(R"({"Text": {"key": "greeting"}})");
  Text& cased = Label(R"({"Text": {}, "TextMutil": {"key": "greeting", "stateCap": "AllCap"}})");
  Text& filled = Label(R"({"Text": {}})");
  UIExtensions::SetText(&filled, "greeting");
  engine::Scene::RunFrame();
  EXPECT_EQ(cased.text(), "HELLO THERE");
  language.setLang("ja");
  EXPECT_EQ(plain.text(), "こんにちは");
  EXPECT_EQ(cased.text(), "こんにちは");
  EXPECT_EQ(filled.text(), "hello THERE");
}

TEST_F(Language, TheReplacementFontResizesAllButFixedLabels) {
  Seam::Get().replacementFont = [] { return ReplacementFont{nullptr, 0.9f, 1.2f}; };
  language.setLang("ja");
  Text& usual = Label(R"({"Text": {"size": 25}})");
  Text& fixed = Label(R"({"Text": {"size": 25}})");
  UIExtensions::SetValue(&usual, 1.5f);
  UIExtensions::SetValue(&fixed, "x", 0.5f);
  engine::Scene::RunFrame();
  EXPECT_EQ(usual.text(), "1.5");
  EXPECT_EQ(usual.fontSize, 22);
  EXPECT_EQ(fixed.fontSize, 12);
  EXPECT_EQ(fixed.lineSpacing, 1.2f);
}

TEST_F(Language, AFailureLeavesTheLabelAsItWas) {
  language.initRes();
  const testing_support::LogCapture log;
  Text& label = Label(R"({"Text": {"text": "before"}})");
  UIExtensions::SetText(&label, "pair", StateCapText::None, FormatText::F_Int, 1);
  UIExtensions::SetTextFromDic(&label, "pair", {{"pair", "x"}});
  UIExtensions::SetValue(nullptr, 1);
  MutilLanguage::setText(label, "0d0o");
  EXPECT_EQ(label.text(), "before");
  EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("vormsdk: ex="))));
}

}  // namespace
}  // namespace vormeg::sdk
