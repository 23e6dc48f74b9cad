#include "platform/storage/store_causes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine::prefs {
namespace {

using enum Cause;
using enum AtStart;

// One row for each cause, in the order of Cause: a cause without its row does not build. The texts of the notices are
// in content (Managers/Foundation.json names them); a refusal comes before there is a screen, so its words are here.
// clang-format off
constexpr std::array<CauseRow, static_cast<std::size_t>(kCount)> kRows{{
  //       cause           at a start           told: restored           afresh                 while writing
  CauseRow{kMissing,       kRestoreMissing,     Notice::MissingRestored, Notice::MissingAfresh, Notice::StoreRemoved},
  CauseRow{kUnreadable,    kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderReadOnly,
           "You have no permission to read your saved game.\n{}\nGive your user back the right "
           "to read and write your saved game, the files beside it and its folder (for example chmod -R u+rwX on the "
           "folder), then start the game again."},
  CauseRow{kDamaged,       kSetAsideAndRestore, Notice::BackupRestored,  Notice::StartedAfresh, Notice::WriteFailed},
  CauseRow{kDiskFull,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::DiskFull,
           "The disk is full, so your saved game cannot be opened.\n{}\nFree some space on the disk, then start the "
           "game again."},
  CauseRow{kReadOnly,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderReadOnly,
           "Your saved game cannot be written: its folder is read-only.\n{}\nMake the folder writable again (for "
           "example chmod u+rwx on it), then start the game again."},
  CauseRow{kFileReadOnly,  kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FileReadOnly,
           "Your saved game cannot be written: one of its files may not be written.\n{}\nIt may belong to another user, "
           "or be read-only. Make it yours and writable again (for example with chown and chmod u+rw), then start "
           "the game again."},
  CauseRow{kFolderRemoved, kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::StoreRemoved,
           "The folder of your saved game was removed as the game started.\n{}\nStart the game again."},
  CauseRow{kFolderTaken,   kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderTaken,
           "Another copy of the game is using the folder of your saved game.\n{}\nClose the other copy, or start "
           "this one with another --data-dir."},
  CauseRow{kHeld,          kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::StoreHeld,
           "Another program is using your saved game.\n{}\nClose that program, then start the game again."},
  CauseRow{kNewer,         kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "Your saved game was made by a newer version of the game, which this one cannot read.\n{}\nIt is kept as it "
           "is: play on with the newer version."},
  CauseRow{kTooLong,       kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "The path of your saved game is longer than this system takes for a file.\n{}\nMove the data folder where "
           "its path is shorter, or start the game with another --data-dir."},
  CauseRow{kOther,         kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "Your saved game cannot be opened just now.\n{}\nStart the game again; if it still cannot start, the "
           "game's log says why."},
}};
// clang-format on

/// The files that SQLite opens as one with a store: the store, its journal in either mode and its shared memory.
constexpr std::array kFilesOfAStore{"", "-wal", "-shm", "-journal"};

bool Permits(const std::string& path, int mode) { return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0; }

bool Exists(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0;
}

struct Refusing {
  std::string file;
  int error;
};

/// The first file of the store at `path` that is there and that the game may not use for `mode`, and why.
std::optional<Refusing> FirstRefusing(const std::string& path, int mode) {
  for (const char* suffix : kFilesOfAStore) {
    std::string file = path + suffix;
    if (Exists(file) && !Permits(file, mode)) return Refusing{std::move(file), errno};
  }
  return std::nullopt;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

/// Whether each cause has its row, in order, with the words that its action tells.
constexpr bool Whole() {
  for (std::size_t index = 0; index < kRows.size(); ++index) {
    const CauseRow& row = kRows[index];
    if (row.cause != static_cast<Cause>(index)) return false;  // left out, or out of order
    const bool told = row.atStart == kKeepAndRefuse ? !row.refusal.empty() : row.restored && row.afresh;
    if (!told) return false;
  }
  return true;
}
static_assert(Whole(), "the table needs one row for each cause, in the order of Cause, with the words it tells");

}  // namespace

const CauseRow& RowOf(Cause cause) { return kRows.at(static_cast<std::size_t>(cause)); }

bool IsWriteFailure(Notice notice) {
  return std::ranges::any_of(kRows, [notice](const CauseRow& row) { return row.whileWriting == notice; });
}

std::string RefusalOf(Cause cause, std::string_view place) {
  return fmt::format(fmt::runtime(RowOf(cause).refusal), place);
}

std::string PlaceOf(Cause cause, const std::string& path) {
  const std::string folder = FolderOf(path);
  switch (cause) {
    case kUnreadable:
      if (!Permits(folder, X_OK)) return folder;
      if (const std::optional<Refusing> closed = FirstRefusing(path, R_OK)) return closed->file;
      return path;
    case kFileReadOnly:
      if (const std::optional<Refusing> locked = FirstRefusing(path, W_OK)) return locked->file;
      return path;
    case kReadOnly:
    case kFolderRemoved:
    case kFolderTaken:
      return folder;
    default:
      return path;
  }
}

std::optional<StoreError> CauseOfLook(const std::string& folder, const std::string& path, Use use) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      return StoreError(fmt::format("something other than a saved game is at {}", path), kMissing);
    }
    // SQLite opens the journals and the shared memory beside the store as it needs them, long after the store; a
    // store that can be opened for all that, and is then never written, must be refused now.
    if (const std::optional<Refusing> closed = FirstRefusing(path, R_OK)) {
      return StoreError(fmt::format("cannot read {}: {}", closed->file, std::strerror(closed->error)), kUnreadable);
    }
    if (use == Use::kWrite) {
      if (const std::optional<Refusing> locked = FirstRefusing(path, W_OK)) {
        return StoreError(fmt::format("cannot write {}: {}", locked->file, std::strerror(locked->error)),
                          locked->error == EROFS ? kReadOnly : kFileReadOnly);
      }
    }
    return std::nullopt;
  }
  const int error = errno;
  const std::string problem = fmt::format("cannot look for the saved game {}: {}", path, std::strerror(error));
  if (error == EACCES) return StoreError(problem, kUnreadable);
  if (error == ENAMETOOLONG) return StoreError(problem, kTooLong);
  if (error == ENOENT || error == ENOTDIR) {
    struct stat holder {};
    if (stat(folder.c_str(), &holder) != 0 || !S_ISDIR(holder.st_mode)) return StoreError(problem, kFolderRemoved);
    return StoreError(fmt::format("the saved game {} is missing", path), kMissing);
  }
  return StoreError(problem, kOther);
}

Cause CauseOfFailure(int code, int error, const std::string& path) {
  const int primary = code & 0xff;
  if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR) return kDamaged;
  // A full disk, a file that may not grow and a quota all leave no room for what is to be written.
  if (primary == SQLITE_FULL || error == ENOSPC || error == EFBIG || error == EDQUOT) return kDiskFull;
  // Another connection holds the lock; a second copy of the game is kept out by the lock on the data folder before it
  // ever gets here, so this is another program.
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return kHeld;
  // Refused the file or a journal of it, as opposed to opened but not let write them.
  const bool denied = error == EACCES || error == EPERM;
  if (denied && FirstRefusing(path, R_OK)) return kUnreadable;
  if (error == ENAMETOOLONG) return kTooLong;
  if (primary != SQLITE_READONLY && error != EROFS && !denied) return error == ENOENT ? kFolderRemoved : kOther;
  // Which one may not be written: the folder, where SQLite makes its journals, or a file of the store in it.
  const bool folderWritable = error != EROFS && Permits(FolderOf(path), W_OK | X_OK);
  return folderWritable && FirstRefusing(path, W_OK) ? kFileReadOnly : kReadOnly;
}

}  // namespace engine::prefs
