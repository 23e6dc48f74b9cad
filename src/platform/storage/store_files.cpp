/*
 * Moves a store out of the way and back, and reads or copies its backups. PutBack needs the name
 * that SetAside returned. ReadBackup turns a StoreError into a cause beside empty entries, by
 * which ReadBackups chooses a generation.
 */
#include "platform/storage/store_files.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"

namespace engine::prefs {
namespace {

/// The files that a store's journal and shared memory are kept in beside it; set aside with it.
constexpr std::array kBesideAStore{"-wal", "-shm", ""};

}  // namespace

std::string SetAside(const std::string& path) {
  std::error_code ignored;
  // Takes the first free number: with ".damaged-1" there, the store becomes ".damaged-2".
  int number = 1;
  while (std::filesystem::exists(fmt::format("{}.damaged-{}", path, number), ignored)) ++number;
  const std::string aside = fmt::format("{}.damaged-{}", path, number);
  // The store itself moves last, so if a rename throws earlier, a repeated call finds the same
  // number free and reunites the files.
  for (const char* suffix : kBesideAStore) {
    // Looks at the link itself, so a dangling one is moved too.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path + suffix, ignored))) continue;
    std::filesystem::rename(path + suffix, aside + suffix);
  }
  return aside;
}

void PutBack(const std::string& aside, const std::string& path) {
  std::error_code ignored;
  // Clears what took the store's place first, since SQLite could apply a leftover journal to the
  // store put back.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) std::filesystem::remove(path + suffix, ignored);
  for (const char* suffix : kBesideAStore) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(aside + suffix, ignored))) continue;
    std::filesystem::rename(aside + suffix, path + suffix);
  }
}

bool Withheld(const Backup& backup) { return backup.cause && RowOf(*backup.cause).atStart == AtStart::kKeepAndRefuse; }

Backup ReadBackup(const std::string& folder, const std::string& backup) {
  if (const std::optional<StoreError> absent = CauseOfLook(folder, backup, Use::kRead)) {
    return {{}, absent->cause, backup};
  }
  try {
    return {PrefsFile(backup, PrefsFile::Access::kReadOnly).ReadAll(), std::nullopt, backup};
  } catch (const StoreError& error) {
    LogWarning("the backup cannot be read: {}", error.what());
    return {{}, error.cause, backup};
  }
}

Backup ReadBackups(const Places& places) {
  Backup newest = ReadBackup(places.folder, places.backup);
  // A withheld backup, such as one that is kHeld, must not give way to an older one; a kDamaged or
  // kMissing one may.
  if (!newest.cause || Withheld(newest)) return newest;
  Backup older = ReadBackup(places.folder, places.older);
  // When neither reads, the newest one's cause is reported.
  return older.cause ? newest : older;
}

void Stage(const std::string& generation, const std::string& staged) {
  try {
    files::Write(staged, files::Read(generation));
  } catch (const files::Error& error) {
    // SQLITE_IOERR matches no cause by itself, so the system's error decides: ENOSPC gives
    // kDiskFull.
    throw StoreError(error.what(), CauseOfFailure(SQLITE_IOERR, error.error, staged));
  }
}

}  // namespace engine::prefs
