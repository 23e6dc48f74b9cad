/*
 * Maps a match to named fields, passing one date through a wrapper that stores it as text.
 */
#include "data/ranked/match_info.h"

#include "platform/core/fields.h"

namespace quillmar {
namespace {

/// Reads and writes a date as its text.
struct DateText {
  engine::DateTime& date;

  void Read(const engine::Json& json, engine::Source&) const {
    // Null leaves the date as it was, while text that is not a date throws.
    if (json.IsNull()) return;
    const auto parsed = engine::DateTime::Parse(json.AsText());
    if (!parsed) throw engine::JsonError("expected a date");
    date = *parsed;
  }
  engine::Json Write() const { return date.ToString(); }
};

}  // namespace

void MatchInfo::Describe(engine::Fields& fields) {
  // Holds a reference, so reading through it sets `attackDateTime` itself.
  DateText dateText{attackDateTime};
  fields("matchId", matchId)("enemyInfo", enemyInfo)("isWin", isWin)("diffScore", diffScore)("canRevenge", canRevenge);
  fields("gameDuration", gameDuration)("attackDate", attackDate)("attackDateTime", dateText);
}

}  // namespace quillmar
