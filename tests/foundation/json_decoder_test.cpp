#include "foundation/text/json_decoder.h"

#include <gtest/gtest.h>

namespace MyJson {
namespace {

TEST(JsonDecoder, ForgivesWhatItCan) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":1,"b":null,"a":[true,false],})", R"({"a":[true,false],"b":null})"},
      {R"([,1 2,,"x"] trailing)", R"([1.0,2.0,"x"])"},
      {"[1e5 1-2 -0.5]", "[100000.0,0.0,-0.5]"},
      {"\u00a0trueish", "true"},
      {R"("a\q\/\n\u00e9\ud83d\ude00")", "\"a/\\né😀\""},
      {R"({7key":1})", R"({"key":1.0})"}};
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(JsonDecoder::DecodeText(text).Dump(), engine::Json::Parse(expected).Dump()) << text;
  }
  EXPECT_EQ(JsonDecoder::DecodeText('"' + std::string(5000, 'x') + '"').AsText().size(), 5000u);
}

TEST(JsonDecoder, NamesTheFirstErrorAndItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {" ", "'Unable to parse value' at line 1"},
      {"+1", "'Unable to parse value' at line 1"},
      {"[:]", "'Unable to parse value' at line 1"},
      {"[1,\n\n\"open", "'Lexical error ocurred' at line 3"},
      {R"(["\u12g4"])", "'Lexical error ocurred' at line 1"},
      {"{\n\"a\" 1}", "'Invalid token; expected ':'' at line 2"},
      {"{a:1}", "'Invalid token' at line 1"},
      {"[[1]", "'Invalid token' at line 1"},
      {std::string(1'000'000, '['), "'Unable to parse value' at line 1"}};
  JsonDecoder decoder;
  for (const auto& [text, message] : cases) {
    EXPECT_TRUE(decoder.Decode(text).IsNull());
    EXPECT_EQ(decoder.errorMessage(), "Error: " + message) << text.substr(0, 20);
  }
  decoder.Decode("1");
  EXPECT_EQ(decoder.errorMessage(), "");
}

}  // namespace
}  // namespace MyJson
