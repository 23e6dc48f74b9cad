/*
 * Checks how types that list their fields in Describe are read from JSON and written back, and
 * that content paths cannot lead out of their folder.
 */
#include <gtest/gtest.h>

#include "platform/core/fields.h"

namespace engine {
namespace {

enum class Kind { MINER, GIANT = 5 };

struct Entry {
  Kind kind = Kind::MINER;
  float share = 0.1f;
  void Describe(Fields& fields) { fields("kind", kind)("share", share); }
};

struct Record {
  std::string name = "kept";
  std::vector<Entry> entries;
  std::map<Kind, int> counts;
  void Describe(Fields& fields) { fields("name", name)("entries", entries)("counts", counts); }
};

TEST(Record, ReadsLenientlyAndWritesInTheDescribedOrder) {
  // A null name keeps its default, as does the absent share, and the unknown "extra" is ignored.
  // An enum is written as its number when a value, 5, but by name when a key.
  Record record;
  FromJson(Json::Parse(R"({"counts": {"GIANT": 2}, "extra": 1, "name": null, "entries": [{"kind": "GIANT"}]})"),
           record);
  EXPECT_EQ(ToJson(record).Dump(), R"({"name":"kept","entries":[{"kind":5,"share":0.1}],"counts":{"GIANT":2}})");
}

TEST(Record, RefusesTextOfAnotherShape) {
  // Nesting this deep must end in a JsonError and not exhaust the stack.
  const std::string deep(100'000, '[');
  for (const std::string text : {"", "{", "[1]", R"({"entries": 3})", R"({"counts": {"GIANT": 1e30}})", deep.c_str()}) {
    Record record;
    EXPECT_THROW(FromJson(Json::Parse(text), record), JsonError) << text.substr(0, 40);
  }
}

TEST(Content, NoPathLeavesTheContentFolder) {
  EXPECT_FALSE(FindContent("../CMakeLists.txt"));
  EXPECT_FALSE(FindContent("/etc/passwd"));
}

}  // namespace
}  // namespace engine
