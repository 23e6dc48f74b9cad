/*
 * Checks the small helpers: calendar arithmetic, the texts made from numbers, language and country
 * codes, flag pictures and JSON files. Most are plain functions compared with fixed results; the
 * JSON test writes real files in the data folder and crosses two interfaces over the same file.
 */
#include <gtest/gtest.h>

#include "foundation/util/countries.h"
#include "foundation/util/json_files.h"
#include "foundation/util/sdk_util.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace vormeg::sdk {
namespace {

// toTimestamp gives milliseconds while SubDay takes seconds, hence the division.
std::int64_t SecondsOf(int year, int month, int day, int hour = 0) {
  return SdkUtil::toTimestamp(engine::DateTime(year, month, day, hour)) / 1000;
}

TEST(SdkUtil, SubDayCountsCalendarDays) {
  // Only 25 hours lie between the two, but the date changes twice because 2024 has a 29 February.
  // The hour of day plays no part.
  EXPECT_EQ(SdkUtil::SubDay(SecondsOf(2024, 3, 1), SecondsOf(2024, 2, 28, 23)), 2);
  EXPECT_EQ(SdkUtil::SubDay(SecondsOf(2025, 1, 1), SecondsOf(2024, 12, 31)), 1);
  // The result is negative when the first day is the earlier one, and 2024 has 366 days.
  EXPECT_EQ(SdkUtil::SubDay(SecondsOf(2024, 1, 1, 23), SecondsOf(2025, 1, 1)), -366);
}

TEST(SdkUtil, FormatsNumbersAndCodes) {
  // Shortened amounts are cut, not rounded: 1999999 gives 1.999 and 1500000 gives 1M. Hours run on
  // past a day: 93725 = 26 * 3600 + 2 * 60 + 5.
  const std::pair<std::string, const char*> cases[] = {
      {SdkUtil::converMoney(1234567), "1.234.567"},
      {SdkUtil::converMoney(-999), "-999"},
      {SdkUtil::converMoneyK(1999999), "1.999"},
      {SdkUtil::convertMoneyToString(9999), "9999"},
      {SdkUtil::convertMoneyToString(10000), "10K"},
      {SdkUtil::convertMoneyToString(1500000), "1M"},
      {SdkUtil::int2TimeString(93725), "26:02:05"},
      {InfUtil::IntToRoman(0), ""},
      {InfUtil::IntToRoman(4948), "MMMMCMXLVIII"},
      {CountryCodeUtil::convertToCountryCode("ZH-Hans"), "cn"},
      {CountryCodeUtil::convertToCountryCode("en-US"), "en-us"},
      {CountryCodeUtil::getLanguageCodeFromCountryCode("es"), "ca"},
      {CountryCodeUtil::getLanguageCodeFromCountryCode("in"), "gu"},
      {CountryCodeUtil::getLanguageCodeFromCountryCode("xx"), "default"}};
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(FlagManager, EveryListedFlagHasAPicture) {
  const FlagManager& flags = FlagManager::Instance();
  // The flag is drawn at random, so one draw would prove little.
  for (int draw = 0; draw < 200; ++draw) ASSERT_TRUE(flags.getFlagSprite(flags.getRanDomFlagSuport(), "none"));
  EXPECT_FALSE(flags.hasFlag("jp") || flags.hasFlag("VN"));
  // The second name is used when the first has no picture. With neither known, the result is
  // empty, as the texture below shows.
  EXPECT_EQ(flags.getFlagSprite("jp", "us"), flags.getFlagSprite("us", ""));
  EXPECT_FALSE(flags.getFlagTexture("jp", "xx"));
}

struct Score {
  void Describe(engine::Fields& fields) { fields("points", points); }
  int points = 0;
};

TEST(JsonFiles, RoundTripAndThrowForWhatCannotBeLoaded) {
  JsonDataService::SaveData("a.json", Score{3});
  EXPECT_EQ(JsonSaver<Score>::LoadFromJson("a.json").points, 3);
  JsonSaver<Score>::SaveToJson({4}, "a.json");
  EXPECT_EQ(JsonDataService::LoadData<Score>("a.json").points, 4);
  // Saving into a folder that does not exist fails without an exception, whereas loading throws,
  // so a caller learns of a lost save only by reading.
  EXPECT_NO_THROW(JsonDataService::SaveData("no/folder.json", Score{}));
  engine::files::Write(engine::data_folder::PathOf("bad.json"), "{");
  for (const char* name : {"bad.json", "absent.json"}) {
    EXPECT_THROW(JsonDataService::LoadData<Score>(name), std::runtime_error);
    EXPECT_THROW(JsonSaver<Score>::LoadFromJson(name), std::runtime_error);
  }
}

}  // namespace
}  // namespace vormeg::sdk
