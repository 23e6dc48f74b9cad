#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/storage/prefs.h"
#include "platform/storage/store_causes.h"

/// The files of the store in its folder, as a start sees them: where each one is, reading the generations of the
/// backup, setting a store aside and putting it back. Nothing here holds the store in memory.
namespace engine::prefs {

/// The files of the store in its folder. Their names are short, so that a long folder's path leaves them room.
struct Places {
  explicit Places(const std::string& folder)
      : folder(folder),
        store(folder + "/prefs.db"),
        backup(folder + "/prefs.backup.db"),
        older(folder + "/prefs.backup-1.db"),
        staged(folder + "/prefs.restoring") {}

  /// The generations of the backup, the newest first.
  std::array<const std::string*, 2> Generations() const { return {&backup, &older}; }

  std::string folder, store, backup, older;
  std::string staged;  ///< Where a backup is copied before it takes the store's place.
};

/// The longest name that the store gives a file in its folder, with the separator: the backup's draft.
constexpr std::size_t kLongestName = std::char_traits<char>::length("/prefs.backup-1.db.draft");

/// Moves a damaged store and its journal to a name that is not yet taken; also a folder or other thing in its place.
/// Gives that name.
std::string SetAside(const std::string& path);

/// Puts what was set aside at `aside` back in the place of the store at `path`, whose files are deleted.
void PutBack(const std::string& aside, const std::string& path);

/// One generation of the backup, as read.
struct Backup {
  Entries entries;
  /// Why it does not read; none when it does.
  std::optional<Cause> cause;
  /// The generation that was read.
  std::string path;
};

/// Whether the backup cannot be read now for a cause that refuses: it is whole as far as anyone can tell.
bool Withheld(const Backup& backup);

/// The entries of one generation of the backup. The file is left as it is.
Backup ReadBackup(const std::string& folder, const std::string& backup);

/// The newest generation of the backup that reads. The older is asked only when the newest is missing or damaged: one
/// that cannot be read for a cause that refuses is whole, and never gives way to an older one.
Backup ReadBackups(const Places& places);

/// Copies a generation of the backup to `staged`, beside the store. A copy that fails throws StoreError with its cause,
/// having moved nothing.
void Stage(const std::string& generation, const std::string& staged);

}  // namespace engine::prefs
