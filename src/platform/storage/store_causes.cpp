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
           "the saved game {} cannot be opened: your user has no permission to read or write it, its journal or its "
           "folder. Give them back the right to read and write (for example chmod -R u+rwX on the folder), then "
           "start the game again"},
  CauseRow{kDamaged,       kSetAsideAndRestore, Notice::BackupRestored,  Notice::StartedAfresh, Notice::WriteFailed},
  CauseRow{kDiskFull,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::DiskFull,
           "the disk is full, so the saved game {} cannot be opened; free some space and start again"},
  CauseRow{kReadOnly,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderReadOnly,
           "the saved game {} cannot be written, as it or its folder is read-only; make them writable again, then "
           "start the game again"},
  CauseRow{kFolderRemoved, kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::StoreRemoved,
           "the folder of the saved game {} was removed as the game started; start the game again"},
  CauseRow{kFolderTaken,   kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderTaken,
           "another copy of the game is using the folder of {}; close it, or choose another --data-dir"},
  CauseRow{kNewer,         kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "the saved game {} was made by a newer version of the game, which this one cannot read; it is kept as it "
           "is. Play on with that newer version"},
  CauseRow{kTooLong,       kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "the path of the saved game {} is longer than this system takes for a file; move the data folder where "
           "its path is shorter (or choose another --data-dir), then start the game again"},
  CauseRow{kOther,         kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "the saved game {} cannot be opened just now; start the game again, and if it still cannot, the log says "
           "why"},
}};
// clang-format on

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

std::optional<StoreError> CauseOfLook(const std::string& folder, const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    return StoreError(fmt::format("something other than a saved game is at {}", path), kMissing);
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
  // Refused the file or a journal of it, as opposed to opened but not let write them.
  const bool denied = error == EACCES || error == EPERM;
  if (denied && std::ranges::any_of(std::array{"", "-wal", "-shm"}, [&path](const char* suffix) {
        return faccessat(AT_FDCWD, (path + suffix).c_str(), R_OK, AT_EACCESS) != 0 && errno != ENOENT;
      })) {
    return kUnreadable;
  }
  if (primary == SQLITE_READONLY || error == EROFS || denied) return kReadOnly;
  if (error == ENOENT) return kFolderRemoved;
  if (error == ENAMETOOLONG) return kTooLong;
  return kOther;
}

}  // namespace engine::prefs
