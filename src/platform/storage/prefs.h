#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/forms.h"

/// Named int, float and string entries that survive restarts. Reads come from memory, and all changes of a frame reach
/// the disk as one transaction. Until Open is called the entries live in memory only.
namespace engine::prefs {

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
/// Deletes every entry; once that is written, the emptied store becomes the backup, as it was meant.
void DeleteAll();
const Entries& All();

/// Loads the store in `folder` in place of the entries in memory. What a store that cannot be used as it is comes to
/// (restored from the backup of the last good start, set aside, or kept and the start refused) is the row of its cause
/// in store_causes.h; a store that has lost every entry beside a backup that has them is damaged. Then a store that
/// opened whole and as it was, with entries, becomes the backup of this start, which takes the backup's good copy of
/// every entry that does not read in its declared form, or leaves the entry out; the backup it replaces becomes the
/// older generation when it read with entries. A store restored or begun afresh never replaces a backup. Throws
/// std::runtime_error, with what the player is to do, when the start is refused or no store can be made.
void Open(const std::string& folder);

/// The entry as the backup of the last good start held it, before this start replaced it (its older generation when
/// the newer did not read); none when it held no such entry or neither read.
std::optional<Value> FromBackup(std::string_view key);

/// Writes what has changed; called at the end of every frame, and about once a second looks whether the store is still
/// there to be written. After a failure the changes stay in memory and are tried again about once a second.
void Commit();

/// Writes what has changed now, even while waiting to retry. False when that failed.
bool Save();

/// Saves as the last save before the game closes: a store removed since the last look is made anew at once, where
/// Save only tells it and makes it anew at the next try. False when that failed.
bool SaveLast();

/// Saves, closes the file and forgets the entries.
void Close();

/// Whether there are changes that the store has not taken.
bool Unsaved();

/// For how many seconds of the wall clock changes have waited since the first save that failed to take them; 0 while
/// nothing is unsaved.
double UnsavedSeconds();

/// Leaving the game with its changes unsaved: the next start tells the player what was lost. Taken back when the
/// save as the game closes takes them after all.
void LeaveUnsaved();

/// Something about the saved game that the player must be told.
enum class Notice {
  BackupRestored,   ///< The store was damaged, and its backup took its place.
  MissingRestored,  ///< The store was missing, or something else had its name, and its backup took its place.
  StartedAfresh,    ///< The store was damaged and had no usable backup.
  MissingAfresh,    ///< The store was missing, and its backup did not read.
  WriteFailed,      ///< For a cause that none of the next six names.
  DiskFull,
  FolderReadOnly,  ///< The store is still written, but a start could not open it.
  StoreRemoved,    ///< The store or its folder was removed; it is written anew, in full, at the next try.
  FolderTaken,     ///< Another copy of the game holds the folder now at the store's place; nothing is written there.
  FileReadOnly,    ///< The store, or a file beside it, may not be written, though its folder may.
  StoreHeld,       ///< Another program holds the store; saving waits until it lets go.
  WriteRecovered,
  EntryRestored,  ///< An entry did not read, and the backup's took its place.
  EntryReset,     ///< An entry did not read, nor did the backup's, so it starts afresh.
  LeftUnsaved,    ///< The game was left while what had been played since its last save could not be saved.
};

/// Whether the notice says that saving fails, as what a row of the table of causes tells while writing; such a notice
/// stays until another takes its place.
bool IsWriteFailure(Notice notice);

/// What stands in the way of saving now, as the notice that told it; none while saving works.
std::optional<Notice> SavingTrouble();

/// Tells the player, unless the same notice is still waiting. What a start or a mend decided is kept beside the store
/// until Seen, and told again by the starts that follow until then.
void Report(Notice notice);

/// The oldest notice that has not been taken yet.
std::optional<Notice> TakeNotice();

/// A notice that was taken has been on screen for its whole time.
void Seen(Notice notice);

}  // namespace engine::prefs
