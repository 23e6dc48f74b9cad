#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// Named int, float and string entries that survive restarts. Reads come from memory, and all changes of a frame reach
/// the disk as one transaction. Until Open is called the entries live in memory only.
namespace engine::prefs {

using Value = std::variant<int, float, std::string>;
using Entries = std::map<std::string, Value, std::less<>>;

/// A getter gives its fallback when the entry is absent or of another kind. An entry that does not read in its declared
/// form is damaged: the backup's copy takes its place when that reads, or else it is deleted; either way the damaged
/// value is kept under the key plus ".broken", and the player is told.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
const Entries& All();

/// Loads the store in `folder` in place of the entries in memory. A store that is missing, cannot be opened or does not
/// read is set aside, and the backup of the last good start comes back. Then the store becomes the backup of this
/// start, keeping the backup's good copy of every entry that does not read in its declared form. A store that was begun
/// afresh never replaces a backup. Throws std::runtime_error when no store can be made.
void Open(const std::string& folder);

/// The form in which an entry's owner keeps it. Each owner declares the forms of its entries beside the code that reads
/// them, while the program is set up.
struct Form {
  enum class Kind { kWholeNumber, kFraction, kText };

  Kind kind;
  /// What a value of that kind must hold besides, such as 0 or 1 for a flag; none takes any. An empty text always
  /// reads, as no entry.
  std::function<bool(const Value& value)> holds;
  /// Whether the getters mend the entry when it is damaged. Owners that keep the damaged text under a name of their own
  /// mend it themselves.
  bool mendedOnRead = true;
};

/// Any int.
Form WholeNumber();
/// An int of 0 or 1.
Form Flag();
/// Any float that is a number.
Form Fraction();
/// A text that `shape` accepts.
Form Text(std::function<bool(std::string_view text)> shape);

/// Declares the form of the entry `key`. Declaring it again replaces the form.
bool Declare(std::string key, Form form);
/// Declares the same form for each of the keys.
bool DeclareEach(std::initializer_list<std::string_view> keys, const Form& form);
/// Declares the form of every entry whose key begins with `prefix` and has no form of its own; of several such
/// prefixes, the longest holds.
bool DeclarePrefix(std::string prefix, Form form);
/// Declares the form of every entry whose key `matches` accepts and that has no form by its key or a prefix.
bool DeclareMatching(std::function<bool(std::string_view key)> matches, Form form);
/// For an entry whose name can only be known once the settings are read.
bool Declare(std::function<std::string()> name, Form form);

/// Whether the entry reads in its declared form; true for one that has none.
bool Reads(std::string_view key, const Value& value);

/// The value as text, as it is kept when it turns out to be damaged.
std::string TextOf(const Value& value);

/// The entry as the backup of the last good start held it, before this start replaced it; none when it held no such
/// entry or did not read.
std::optional<Value> FromBackup(std::string_view key);

/// Writes what has changed; called at the end of every frame, and about once a second looks whether the store is still
/// there to be written. After a failure the changes stay in memory and are tried again about once a second.
void Commit();

/// Writes what has changed now, even while waiting to retry. False when that failed.
bool Save();

/// Saves, closes the file and forgets the entries.
void Close();

/// Something about the saved game that the player must be told.
enum class Notice {
  BackupRestored,   ///< The store was unreadable, and its backup took its place.
  MissingRestored,  ///< The store was missing or could not be opened, and its backup took its place.
  StartedAfresh,    ///< The store was unreadable and had no usable backup.
  MissingAfresh,    ///< The store was missing, and its backup did not read.
  WriteFailed,      ///< For a cause that none of the next three names.
  DiskFull,
  FolderReadOnly,  ///< The store is still written, but a start could not open it.
  StoreRemoved,    ///< The store or its folder was removed; it is written anew, in full, at the next try.
  FolderTaken,     ///< Another copy of the game holds the folder now at the store's place; nothing is written there.
  WriteRecovered,
  EntryRestored,  ///< An entry did not read, and the backup's took its place.
  EntryReset,     ///< An entry did not read, nor did the backup's, so it starts afresh.
};

/// Whether the notice says that saving fails; such a notice stays until another takes its place.
bool IsWriteFailure(Notice notice);

/// Tells the player, unless the same notice is still waiting. What a start or a mend decided is kept beside the store
/// until Seen, and told again by the starts that follow until then.
void Report(Notice notice);

/// The oldest notice that has not been taken yet.
std::optional<Notice> TakeNotice();

/// A notice that was taken has been on screen for its whole time.
void Seen(Notice notice);

}  // namespace engine::prefs
