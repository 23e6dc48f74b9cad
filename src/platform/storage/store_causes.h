#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/prefs.h"

/// What becomes of the store for each cause that keeps it from being read or written. A start and a write both follow
/// this one table; nothing else decides it.
namespace engine::prefs {

/// Why the store, or its backup, cannot be used as it is.
enum class Cause {
  kMissing,        ///< No file by its name, or something other than a file in its place.
  kUnreadable,     ///< There, but its permissions, or its folder's, keep the game from opening it.
  kDamaged,        ///< Not a database, or one that does not hold together.
  kDiskFull,       ///< No room for what is to be written.
  kReadOnly,       ///< Its folder, or the disk it is on, may not be written.
  kFileReadOnly,   ///< It, or its journal or shared memory beside it, can be read but may not be written.
  kFolderRemoved,  ///< Its folder is gone.
  kFolderTaken,    ///< Another copy of the game holds the folder that has its folder's name now.
  kHeld,           ///< Another program has it open in a transaction of its own, and the game must wait.
  kNewer,          ///< This game's, in a format that a newer version of it writes.
  kTooLong,        ///< Its path is longer than the system takes.
  kOther,          ///< A failure of no cause above.
  kCount,          ///< Not a cause: how many there are, so that the table has a row for each.
};

/// What a start does with a store that cannot be used as it is.
enum class AtStart {
  /// The backup takes the empty place. Without a backup that reads, a store begins afresh; with no backup at all, it
  /// is a first start.
  kRestoreMissing,
  /// The store is moved to a name of its own, and the backup takes its place. Without one that reads, a store begins
  /// afresh.
  kSetAsideAndRestore,
  /// The store is left as it is, and the start refused with what to do: a whole store must never give way to an
  /// older backup.
  kKeepAndRefuse,
};

struct CauseRow {
  Cause cause;
  AtStart atStart;
  /// Told at a start when the backup came back, and when none that reads did.
  std::optional<Notice> restored, afresh;
  /// Told while the game plays, when a write fails for this cause.
  Notice whileWriting;
  /// For a refused start: what the player reads, on three lines: what is wrong, the file or folder ("{}") that it
  /// concerns, and what to do.
  std::string_view refusal;
};

/// The row of the cause.
const CauseRow& RowOf(Cause cause);

/// The words of a start refused for `cause`, which concerns `place`, a file or folder.
std::string RefusalOf(Cause cause, std::string_view place);

/// The file or folder that a failure of `cause` on the store at `path` concerns, from a look at the disk: the journal
/// that may not be read, say, or the store's folder.
std::string PlaceOf(Cause cause, const std::string& path);

/// The store, or its backup, cannot be used, and why.
struct StoreError : std::runtime_error {
  StoreError(const std::string& message, Cause cause) : std::runtime_error(message), cause(cause) {}
  Cause cause;
};

/// What a file is opened for.
enum class Use { kRead, kWrite };

/// Why the file at `path` in `folder` cannot be opened for `use`, from a look at it, its folder and the files beside it
/// that SQLite opens with it, before anything is tried: none when there is a file to try.
std::optional<StoreError> CauseOfLook(const std::string& folder, const std::string& path, Use use = Use::kWrite);

/// Which cause a failure on the file at `path` is, from SQLite's code and the system's error.
Cause CauseOfFailure(int code, int error, const std::string& path);

}  // namespace engine::prefs
