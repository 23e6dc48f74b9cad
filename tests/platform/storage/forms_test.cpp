#include "platform/storage/forms.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/storage/data_folder.h"
#include "platform/storage/prefs.h"
#include "platform/text/wall_clock.h"

namespace engine {
namespace {

using prefs::Notice;

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

const DateTime kNow(2026, 3, 5, 9);

// A range is part of the form: what is out of it reads as a value out of form does.
TEST(Forms, AWholeNumberReadsOnlyWithinItsRange) {
  struct Case {
    const char* form;
    prefs::Form declared;
    std::vector<prefs::Value> reads, damaged;
  };
  const std::vector<Case> cases{
      {"a count", prefs::Count(), {0, 1, kHighest}, {-1, kLowest, 0.5f, "3"}},
      {"1 to 25", prefs::WholeNumberIn(1, 25), {1, 25}, {0, 26, -1, kLowest, kHighest, 1.0f, "1"}},
      {"-3 to 3", prefs::WholeNumberIn(-3, 3), {-3, 0, 3}, {-4, 4}},
      {"all of int", prefs::WholeNumberIn(kLowest, kHighest), {kLowest, kHighest}, {0.0f}},
  };
  for (const Case& each : cases) {
    for (const prefs::Value& value : each.reads) {
      EXPECT_TRUE(each.declared.Accepts(value)) << each.form << ": " << prefs::TextOf(value);
    }
    for (const prefs::Value& value : each.damaged) {
      EXPECT_FALSE(each.declared.Accepts(value)) << each.form << ": " << prefs::TextOf(value);
    }
  }
}

// No save can hold a moment of 1970, nor one of tomorrow or of 2099; one of now, or of the first start, reads.
TEST(Forms, AMomentReadsOnlyBetweenTheFirstStartAndTheClock) {
  wall_clock::Set(kNow);
  prefs::Close();  // memory only, and empty
  struct Case {
    DateTime moment;
    bool withoutMark, withMark;
  };
  const DateTime firstStart = kNow.AddDays(-10);
  const std::vector<Case> cases{
      {DateTime(1970, 1, 1), false, false},
      {DateTime(), false, false},
      {prefs::FirstReleaseDay() - prefs::kClockSlack - TimeSpan::FromSeconds(1), false, false},
      {prefs::FirstReleaseDay(), true, false},
      {firstStart - prefs::kClockSlack - TimeSpan::FromSeconds(1), true, false},
      {firstStart - prefs::kClockSlack, true, true},
      {firstStart, true, true},
      {kNow, true, true},
      {kNow + prefs::kClockSlack, true, true},  // a clock set back a little since, or a server's
      {kNow.AddDays(2), false, false},
      {DateTime(2099, 1, 1), false, false},
  };
  for (const Case& each : cases) EXPECT_EQ(prefs::InPlayTime(each.moment), each.withoutMark) << each.moment.ToString();
  prefs::SetString(prefs::kFirstStartKey, std::to_string(firstStart.UnixMilliseconds()));
  for (const Case& each : cases) EXPECT_EQ(prefs::InPlayTime(each.moment), each.withMark) << each.moment.ToString();
  // A moment worked out before now, as the Monday that began the week, may lie that much before the first start.
  EXPECT_TRUE(prefs::InPlayTime(firstStart.AddDays(-7), TimeSpan::FromDays(7)));
  EXPECT_FALSE(prefs::InPlayTime(firstStart.AddDays(-9), TimeSpan::FromDays(7)));
  EXPECT_FALSE(prefs::InPlayTime(kNow.AddDays(2), TimeSpan::FromDays(7)));
  // A mark that is itself out of its range is no mark: the release day is the floor.
  for (const DateTime wrong : {DateTime(1970, 1, 2), DateTime(2099, 1, 1)}) {
    prefs::SetString(prefs::kFirstStartKey, std::to_string(wrong.UnixMilliseconds()));
    EXPECT_FALSE(prefs::Reads(prefs::kFirstStartKey, prefs::GetString(prefs::kFirstStartKey)));
    EXPECT_TRUE(prefs::InPlayTime(prefs::FirstReleaseDay()));
    EXPECT_FALSE(prefs::InPlayTime(DateTime(1970, 1, 3)));
  }
  prefs::DeleteAll();
}

// A clock set back after the first start, as when its time zone was wrong that day, has the game write moments
// before the mark: those it writes now read, as one set back since reads ahead of the clock; one further back does not.
TEST(Forms, AMomentWrittenAfterTheClockWasSetBackReads) {
  wall_clock::Set(kNow);
  prefs::Close();
  prefs::SetString(prefs::kFirstStartKey, std::to_string(kNow.UnixMilliseconds()));
  wall_clock::Set(kNow.AddHours(-13));
  EXPECT_TRUE(prefs::InPlayTime(wall_clock::UtcNow()));
  EXPECT_TRUE(prefs::InPlayTime(kNow - prefs::kClockSlack));
  EXPECT_FALSE(prefs::InPlayTime(kNow - prefs::kClockSlack - TimeSpan::FromSeconds(1)));
  prefs::DeleteAll();
}

// Only a new game is marked; a store of an earlier build, which holds entries, keeps the release day as its floor.
TEST(Forms, OnlyANewGameMarksItsFirstStart) {
  wall_clock::Set(kNow.AddSeconds(0.75));
  prefs::Open(data_folder::Path());
  prefs::MarkFirstStart();
  // A moment written in this same second, read back in whole seconds, still reads.
  EXPECT_TRUE(prefs::InPlayTime(kNow));
  EXPECT_FALSE(prefs::InPlayTime(kNow - prefs::kClockSlack - TimeSpan::FromSeconds(1)));
  prefs::Open(data_folder::Path());
  wall_clock::Advance(60);
  prefs::MarkFirstStart();
  EXPECT_EQ(prefs::GetString(prefs::kFirstStartKey), std::to_string(kNow.UnixMilliseconds()));
  prefs::DeleteAll();
  prefs::SetInt("gold", 5);  // a store of an earlier build
  prefs::MarkFirstStart();
  EXPECT_FALSE(prefs::HasKey(prefs::kFirstStartKey));
  EXPECT_TRUE(prefs::InPlayTime(kNow.AddDays(-30)));
  prefs::Close();
}

const bool kDeclared = prefs::Declare("test_forms_gold", prefs::Count()) &&
                       prefs::Declare("test_forms_level", prefs::WholeNumberIn(1, 25));

// An entry out of its range comes from the backup, or starts again, and the player is told either way.
TEST(Forms, AnEntryOutOfItsRangeIsMendedAsOneOutOfForm) {
  prefs::Open(data_folder::Path());
  prefs::SetInt("test_forms_gold", 120);
  prefs::SetInt("test_forms_level", 4);
  prefs::Open(data_folder::Path());  // the backup holds them
  prefs::SetInt("test_forms_gold", -1);
  prefs::SetInt("test_forms_level", 0);
  prefs::Open(data_folder::Path());
  EXPECT_EQ(prefs::GetInt("test_forms_gold"), 120);
  EXPECT_EQ(prefs::GetInt("test_forms_level"), 4);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryRestored);
  EXPECT_EQ(prefs::GetString("test_forms_gold.broken"), "-1");
  prefs::SetInt("test_forms_level", kHighest);
  prefs::DeleteKey("test_forms_gold");
  prefs::Open(data_folder::Path());  // the backup keeps its good level, and has no gold
  prefs::SetInt("test_forms_gold", kLowest);
  prefs::Open(data_folder::Path());
  EXPECT_EQ(prefs::GetInt("test_forms_level"), 4);
  EXPECT_EQ(prefs::GetInt("test_forms_gold", 7), 7);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryRestored);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryReset);
  prefs::Close();
}

}  // namespace
}  // namespace engine
