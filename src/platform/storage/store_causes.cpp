#include "platform/storage/store_causes.h"

#include <array>

namespace engine::prefs {
namespace {

using enum Cause;
using enum AtStart;

// The texts of the notices are in content (Managers/Foundation.json names them); a refusal comes before there is a
// screen, so its words are here.
// clang-format off
constexpr std::array kRows{
  //       cause           at a start           told: restored           afresh                 while writing
  CauseRow{kMissing,       kRestoreMissing,     Notice::MissingRestored, Notice::MissingAfresh, Notice::StoreRemoved},
  CauseRow{kDamaged,       kSetAsideAndRestore, Notice::BackupRestored,  Notice::StartedAfresh, Notice::WriteFailed},
  CauseRow{kUnreadable,    kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderReadOnly,
           "the saved game {} cannot be opened: your user has no permission to read or write it, its journal or its "
           "folder. Give them back the right to read and write (for example chmod -R u+rwX on the folder), then "
           "start the game again"},
  CauseRow{kDiskFull,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::DiskFull,
           "the disk is full, so the saved game {} cannot be opened; free some space and start again"},
  CauseRow{kReadOnly,      kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderReadOnly,
           "the saved game {} cannot be written, as it or its folder is read-only; make them writable again, then "
           "start the game again"},
  CauseRow{kFolderRemoved, kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::StoreRemoved,
           "the folder of the saved game {} was removed as the game started; start the game again"},
  CauseRow{kFolderTaken,   kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::FolderTaken,
           "another copy of the game is using the folder of {}; close it, or choose another --data-dir"},
  CauseRow{kOther,         kKeepAndRefuse,      std::nullopt,            std::nullopt,          Notice::WriteFailed,
           "the saved game {} cannot be opened just now; start the game again, and if it still cannot, the log says "
           "why"},
};
// clang-format on

}  // namespace

const CauseRow& RowOf(Cause cause) {
  for (const CauseRow& row : kRows) {
    if (row.cause == cause) return row;
  }
  return kRows.back();
}

}  // namespace engine::prefs
