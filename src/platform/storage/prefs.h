#pragma once

#include <functional>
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

/// A getter gives its fallback when the entry is absent or of another kind.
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

/// Loads the store in `folder` in place of the entries in memory. An unreadable store is set aside, and the backup of
/// the last good start comes back. Then the store becomes the backup of this start. Throws std::runtime_error when none
/// can be made.
void Open(const std::string& folder);

/// Whether an entry reads in the form its owner gives it; false for one that is damaged.
using EntryCheck = std::function<bool(std::string_view key, const Value& value)>;

/// Sets the check that Open makes of every entry before it takes the backup of this start: for an entry that fails it,
/// the backup keeps the copy of the last good start, so that damage is not passed on by starts that never read it.
void CheckEntriesWith(EntryCheck check);

/// The entry as the backup of the last good start held it, before this start replaced it; none when it held no such
/// entry or did not read.
std::optional<Value> FromBackup(std::string_view key);

/// Writes what has changed; called at the end of every frame. After a failure the changes stay in memory and are tried
/// again about once a second.
void Commit();

/// Writes what has changed now, even while waiting to retry. False when that failed.
bool Save();

/// Saves, closes the file and forgets the entries.
void Close();

/// Something about the saved game that the player must be told.
enum class Notice {
  BackupRestored,  ///< The store was unreadable, and its backup took its place.
  StartedAfresh,   ///< The store was unreadable and had no usable backup.
  WriteFailed,
  WriteRecovered,
  EntryRestored,  ///< An entry did not read, and the backup's took its place.
  EntryReset,     ///< An entry did not read, nor did the backup's, so it starts afresh.
};

/// Tells the player, unless the same notice is still waiting.
void Report(Notice notice);

/// The oldest notice that has not been taken yet.
std::optional<Notice> TakeNotice();

}  // namespace engine::prefs
