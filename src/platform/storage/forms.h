#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/date_time.h"

/// The forms in which entries are kept. Each entry has one owner, the code that reads and writes it, which declares
/// its form beside that code while the program is set up (others read it through the owner, or as it is, without
/// declaring it again); an entry that does not read in its form is damaged, and Mend is the one way it is
/// mended, whatever its form.
namespace engine::prefs {

/// What an entry holds.
using Value = std::variant<int, float, std::string>;

/// The form in which an entry's owner keeps it.
struct Form {
  enum class Kind { kWholeNumber, kFraction, kText };

  Kind kind;
  /// What a value of that kind must hold besides, such as 0 or 1 for a flag; none takes any. A text form is asked
  /// about the empty text as about any other: it reads only where the form says so.
  std::function<bool(const Value& value)> holds;
  /// Whether the getters mend the entry when it is damaged. Owners that read it as more than a plain value (a record,
  /// a cipher text) mend it where they read it, with Mend, so that the log says what did not read.
  bool mendedOnRead = true;

  /// Whether the value reads in this form.
  bool Accepts(const Value& value) const;
};

/// Any int.
Form WholeNumber();
/// An int within [least, most].
Form WholeNumberIn(int least, int most);
/// An int of 0 or more: an amount or a counter, which the game never takes below 0.
Form Count();
/// An int of 0 or 1.
Form Flag();
/// Any float that is a number.
Form Fraction();
/// A text that `shape` accepts, the empty text included when `shape` accepts it.
Form Text(std::function<bool(std::string_view text)> shape);
/// Any text at all, the empty one too: for entries that hold whatever they were last given.
Form AnyText();

/// How far ahead of the wall clock, or before the first start, a saved moment may lie and still be one the game wrote:
/// a clock set back since, or a time the game took from a server whose clock runs ahead of the device's.
inline constexpr TimeSpan kClockSlack = TimeSpan::FromMilliseconds(TimeSpan::kDay);
/// No save of the game can hold a moment before this day, its first release: the floor for a store of an earlier
/// build, which has no mark of its first start.
DateTime FirstReleaseDay();
/// Whether the game can have written the moment: not more than kClockSlack before its first start on this data folder
/// (or, without that mark, its first release day), nor more than kClockSlack ahead of the wall clock. `reachBack` is
/// for a moment the game works out rather than reads off the clock, such as the Monday that began the week: it may lie
/// that much before the first start.
bool InPlayTime(DateTime moment, TimeSpan reachBack = {});
/// The entry that keeps the moment of the game's first start on this data folder.
inline constexpr std::string_view kFirstStartKey = "store_first_start";
/// Marks now as the game's first start on this data folder when the store holds nothing yet, as at a new game; a
/// store that holds entries keeps what it has. Called once a start has opened the store, before the game writes.
void MarkFirstStart();

/// Declares the form of the entry `key`. Declaring it again is a fault, and throws std::logic_error: the first form
/// holds.
bool Declare(std::string key, Form form);
/// Declares the same form for each of the keys.
bool DeclareEach(std::initializer_list<std::string_view> keys, const Form& form);
/// Declares the form of every entry whose key begins with `prefix` and has no form of its own; of several such
/// prefixes, the longest holds. Declaring the same prefix again throws std::logic_error.
bool DeclarePrefix(std::string prefix, Form form);
/// Declares the form of every entry whose key `matches` accepts and that has no form by its key or a prefix. `sample`
/// is one such key, for those that list the declared forms. A matcher that accepts the sample of one declared before,
/// or whose sample that one accepts, declares the same entries again, and throws std::logic_error.
bool DeclareMatching(std::function<bool(std::string_view key)> matches, Form form, std::string sample);
/// The same for entries whose form depends on the entry's key, such as the range of one entry of a record that its
/// other entries set: `formOf` makes the form of each such key, once.
bool DeclareMatching(std::function<bool(std::string_view key)> matches,
                     std::function<Form(const std::string& key)> formOf, std::string sample);
/// For an entry whose name can only be known once the settings are read.
bool Declare(std::function<std::string()> name, Form form);

/// The declared form of the entry, if any. Names that depend on the settings are only asked when `named`.
const Form* FormOf(std::string_view key, bool named = true);

/// Whether the entry reads in its declared form; true for one that has none.
bool Reads(std::string_view key, const Value& value);

/// One declaration, as those that list the forms see it.
struct Declared {
  enum class By { kKey, kPrefix, kMatching, kNamed };
  By by;
  /// The key, the prefix, a sample key that matches, or the name as it is now.
  std::string key;
  Form::Kind kind;
};
/// Every declaration, in the order of the lookup: by key, by prefix, by match, by name.
std::vector<Declared> AllDeclared();

/// The value as text, as it is kept when it turns out to be damaged.
std::string TextOf(const Value& value);

/// Mends the entry `key`, whose value does not read: the value is kept as text under `shownAs` (the key when empty)
/// plus ".broken"; the backup's copy takes its place when that differs and `accepts` it, and otherwise the entry is
/// deleted, to start again. The player is told either way, and the log says `problem`. Gives the copy taken, if any.
std::optional<Value> Mend(std::string_view key, std::string_view problem,
                          const std::function<bool(const Value& copy)>& accepts, std::string_view shownAs = {});

/// The name under which a damaged entry's value is kept.
std::string BrokenKey(std::string_view key);

}  // namespace engine::prefs
