#include "platform/storage/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/store_causes.h"
#include "platform/storage/store_notices.h"
#include "platform/text/format.h"
#include "platform/text/wall_clock.h"

namespace engine::prefs {
namespace {

using enum Cause;

const bool kHooked = Scene::AtStage(Stage::kSave, Commit);
void Forget();
const bool kCleared = Scene::WhenCleared(Forget);

constexpr int kFramesBetweenRetries = 60;
constexpr int kFramesBetweenLooks = 60;

/// Which file a path named when it was opened.
struct Identity {
  dev_t device = 0;
  ino_t node = 0;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return Identity{status.st_dev, status.st_ino};
}

struct Store {
  Entries entries;
  Entries backup;  ///< As the backup was found when the store was opened.
  std::set<std::string> changedKeys;
  std::optional<PrefsFile> file;
  std::string folder;
  std::string path;
  std::optional<Identity> identity;  ///< Of the file that was opened.
  std::optional<Notice> trouble;     ///< What stands in the way of saving, for as long as it does.
  bool removalTold = false;          ///< The store was removed, and the player has been told.
  bool yielded = false;              ///< Another copy holds the folder by its name: nothing is written any more.
  int framesToRetry = 0;
  int framesToLook = kFramesBetweenLooks;
  std::deque<Notice> notices;
  std::optional<std::int64_t> unsavedSince;  ///< Wall clock milliseconds of the first failed save with changes waiting.
  bool leftUnsaved = false;                  ///< This run told the next start that its changes are lost.
};

Store& TheStore() {
  static Store store;
  return store;
}

/// Back to the entries in memory only, with nothing to tell, as before Open. Nothing is written. The check stays: its
/// owner sets it once, as the program starts.
void Forget() {
  TheStore() = Store();
  lasting::Close();
}

/// The entries of the last backup that take the place of this store's damaged ones in the next.
Entries GoodCopies(const Entries& entries, const Entries& backup) {
  Entries kept;
  for (const auto& [key, value] : entries) {
    const Form* form = FormOf(key);
    if (!form || form->Accepts(value)) continue;
    const auto copy = backup.find(key);
    if (copy != backup.end() && copy->second != value && form->Accepts(copy->second)) kept.insert(*copy);
  }
  return kept;
}

void Set(std::string_view key, Value value) {
  Store& store = TheStore();
  if (const auto entry = store.entries.find(key); entry != store.entries.end() && entry->second == value) return;
  store.entries.insert_or_assign(std::string(key), std::move(value));
  store.changedKeys.emplace(key);
}

template <class T>
const T* Find(std::string_view key) {
  auto entry = All().find(key);
  if (entry == All().end()) return nullptr;
  if (const Form* form = FormOf(key, false); form && form->mendedOnRead && !form->Accepts(entry->second)) {
    Mend(key, "not in its form", [form](const Value& copy) { return form->Accepts(copy); });
    entry = All().find(key);
    if (entry == All().end()) return nullptr;
  }
  return std::get_if<T>(&entry->second);
}

/// Moves a damaged store and its journal to a name that is not yet taken; also a folder or other thing in its place.
void SetAside(const std::string& path) {
  std::error_code ignored;
  int number = 1;
  while (std::filesystem::exists(fmt::format("{}.damaged-{}", path, number), ignored)) ++number;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (!std::filesystem::exists(std::filesystem::symlink_status(path + suffix, ignored))) continue;
    std::filesystem::rename(path + suffix, fmt::format("{}.damaged-{}{}", path, number, suffix));
  }
}

/// Opens the store at `path` into the store in memory; the error when it cannot be used. With `expected`, a blank file
/// counts as damaged.
std::optional<StoreError> Load(const std::string& path, bool expected) {
  Store& store = TheStore();
  try {
    store.file.emplace(path);
    if (expected && store.file->wasBlank()) throw StoreError(fmt::format("the saved game {} is blank", path), kDamaged);
    store.entries = store.file->ReadAll();
    return std::nullopt;
  } catch (const StoreError& error) {
    store.file.reset();
    store.entries.clear();
    return error;
  } catch (const std::filesystem::filesystem_error& error) {
    store.file.reset();
    store.entries.clear();
    return StoreError(error.what(), kOther);
  }
}

struct Backup {
  Entries entries;
  /// Why it does not read; none when it does.
  std::optional<Cause> cause;
};

/// The entries of the backup. The file is left as it is.
Backup ReadBackup(const std::string& folder, const std::string& backup) {
  if (const std::optional<StoreError> absent = CauseOfLook(folder, backup, Use::kRead)) return {{}, absent->cause};
  try {
    return {PrefsFile(backup, PrefsFile::Access::kReadOnly).ReadAll(), std::nullopt};
  } catch (const StoreError& error) {
    LogWarning("the backup cannot be read: {}", error.what());
    return {{}, error.cause};
  }
}

/// Puts the backup in the place of a store that is gone, and true when it loads. Otherwise a store begun afresh holds
/// the place.
bool Recover(const std::string& path, const std::string& backup) {
  if (files::Exists(backup)) {
    try {
      files::Write(path, files::Read(backup));
      const std::optional<StoreError> trouble = Load(path, true);
      if (!trouble) return true;
      LogWarning("{}; setting it aside", trouble->what());
      SetAside(path);
    } catch (const std::runtime_error& error) {
      LogWarning("the backup cannot take the store's place: {}", error.what());
    }
  }
  TheStore().file.emplace(path);
  return false;
}

/// Refuses the start as the row of the cause says, leaving the file at `path` as it is. The words name the file or
/// folder that the cause concerns.
[[noreturn]] void Refuse(const CauseRow& row, const std::string& path) {
  TheStore().file.reset();
  throw std::runtime_error(RefusalOf(row.cause, PlaceOf(row.cause, path)));
}

/// What stands in the way of writing the store that SQLite does not see: it goes on writing into a file that has been
/// removed, and into one whose folder was made read-only, for as long as it holds them open.
std::optional<Cause> Obstacle(const Store& store) {
  if (store.path.empty()) return std::nullopt;  // in memory only
  if (!store.file) return kMissing;             // and not yet made anew
  if (IdentityOf(store.path) != store.identity) return kMissing;
  if (access(store.folder.c_str(), W_OK) != 0) return kReadOnly;
  if (access(store.path.c_str(), W_OK) != 0) return kFileReadOnly;
  return std::nullopt;
}

/// Makes the store anew where it was, with every entry, after it or its folder was removed.
void Remake(Store& store) {
  store.file.reset();
  files::CreateFolder(store.folder);
  // A second copy is refused on the new folder as on the old; one that got there first keeps it. Nothing is set aside
  // in a folder that is not held.
  switch (data_folder::Relock()) {
    case data_folder::Hold::kHeld:
      break;
    case data_folder::Hold::kTaken:
      store.yielded = true;
      lasting::Stop();
      throw StoreError(fmt::format("another copy of the game now holds {}; nothing is saved there", store.folder),
                       kFolderTaken);
    case data_folder::Hold::kOutOfReach:
      throw StoreError(fmt::format("the data folder {} made anew cannot be held", store.folder), kReadOnly);
  }
  SetAside(store.path);  // whatever has taken its name since
  store.file.emplace(store.path);
  store.identity = IdentityOf(store.path);
  for (const auto& [key, value] : store.entries) store.changedKeys.insert(key);
}

/// Takes back a notice that was told before what it tells of was done.
void Withdraw(Notice told) {
  std::erase(TheStore().notices, told);
  lasting::Seen(told);
}

/// Takes back a notice that was told before what it tells of was done, for what happened in the end.
void Retell(Notice told, Notice happened) {
  Withdraw(told);
  Report(happened);
}

void Trouble(Store& store, Notice cause, std::string_view problem) {
  if (!store.changedKeys.empty() && !store.unsavedSince) store.unsavedSince = wall_clock::UnixMilliseconds();
  if (store.trouble != cause) {
    LogWarning("{}", problem);
    store.notices.push_back(cause);
  }
  store.trouble = cause;
  store.framesToRetry = kFramesBetweenRetries;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return All().contains(key); }

void DeleteKey(std::string_view key) {
  // A copy, since `key` may be the name of the very entry that is erased.
  const std::string name(key);
  if (TheStore().entries.erase(name) > 0) TheStore().changedKeys.insert(name);
}

void DeleteAll() {
  Store& store = TheStore();
  for (const auto& [key, value] : store.entries) store.changedKeys.insert(key);
  store.entries.clear();
}

const Entries& All() { return TheStore().entries; }

void Open(const std::string& folder) {
  Close();
  Store& store = TheStore();
  store.notices = lasting::Open(folder);
  const std::string path = folder + "/prefs.db";
  const std::string backup = folder + "/prefs.backup.db";
  const bool backedUp = files::Exists(backup);
  std::optional<StoreError> trouble = CauseOfLook(folder, path);
  if (!trouble) trouble = Load(path, backedUp);
  bool fresh = false;
  if (trouble) {
    const CauseRow& row = RowOf(trouble->cause);
    const bool firstStart = row.atStart == AtStart::kRestoreMissing && !backedUp;
    if (!firstStart) LogWarning("{}", trouble->what());
    if (row.atStart == AtStart::kKeepAndRefuse) Refuse(row, path);
    // The backup is looked at before anything is moved: one that cannot be read for a cause that refuses keeps both.
    const std::optional<Cause> cause = ReadBackup(folder, backup).cause;
    if (cause && RowOf(*cause).atStart == AtStart::kKeepAndRefuse) Refuse(RowOf(*cause), backup);
    // Setting aside and restoring both write in the folder: one that may not be written refuses before either.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) Refuse(RowOf(kReadOnly), path);
    // Told before anything is moved, so that a start killed on the way still leaves its notice.
    const Notice told = cause ? *row.afresh : *row.restored;
    if (!firstStart) Report(told);
    try {
      SetAside(path);  // the damaged store, or a journal left behind by a missing one, or whatever else has its name
      if (firstStart) {
        store.file.emplace(path);  // nothing to tell
        fresh = true;
      } else {
        // A store begun afresh beside a backup that does not read keeps the backup's bytes rather than replaces them.
        fresh = !Recover(path, backup);
        if (const Notice happened = fresh ? *row.afresh : *row.restored; happened != told) Retell(told, happened);
      }
    } catch (const StoreError& error) {
      // No store could be put in its place, for a cause that refuses: the next start decides again, and tells.
      const CauseRow& stopped = RowOf(error.cause);
      if (stopped.atStart != AtStart::kKeepAndRefuse) throw;
      LogWarning("{}", error.what());
      if (!firstStart) Withdraw(told);
      Refuse(stopped, path);
    }
  }
  store.folder = folder;
  store.path = path;
  store.identity = IdentityOf(path);
  // Kept before it is replaced, for entries of this store that turn out to be damaged.
  store.backup = ReadBackup(folder, backup).entries;
  // A store with no entries, or one begun afresh beside a backup, is never a better start to come back to.
  if (store.entries.empty() || (fresh && files::Exists(backup))) return;
  try {
    store.file->BackUp(backup, GoodCopies(store.entries, store.backup));
  } catch (const std::runtime_error& error) {
    LogWarning("no backup was taken: {}", error.what());
  }
}

void Commit() {
  Store& store = TheStore();
  if (store.trouble && --store.framesToRetry > 0) return;
  if (!store.trouble && store.changedKeys.empty() && --store.framesToLook > 0) return;
  store.framesToLook = kFramesBetweenLooks;
  Save();
}

bool Save() {
  Store& store = TheStore();
  std::optional<Cause> obstacle;
  try {
    if (store.yielded) throw StoreError("another copy of the game holds the data folder", kFolderTaken);
    obstacle = Obstacle(store);
    if (obstacle == kMissing) {
      if (!store.removalTold) {
        store.removalTold = true;
        throw StoreError("the saved game was removed", kMissing);
      }
      Remake(store);  // from the next try on, once the player has been told
      obstacle.reset();
    }
    if (store.file && !store.changedKeys.empty()) store.file->Write(store.entries, store.changedKeys);
  } catch (const StoreError& error) {
    Trouble(store, RowOf(error.cause).whileWriting, error.what());
    return false;
  } catch (const std::runtime_error& error) {
    Trouble(store, Notice::WriteFailed, error.what());
    return false;
  }
  store.changedKeys.clear();
  store.unsavedSince.reset();
  if (obstacle) {  // written all the same, through the files that are still open
    Trouble(store, RowOf(*obstacle).whileWriting, fmt::format("the saved game {} cannot be written to", store.path));
    return true;
  }
  if (store.trouble) store.notices.push_back(Notice::WriteRecovered);
  store.trouble.reset();
  store.removalTold = false;
  return true;
}

void Close() {
  if (Save() && TheStore().leftUnsaved) Withdraw(Notice::LeftUnsaved);
  Forget();
}

bool Unsaved() { return !TheStore().changedKeys.empty(); }

double UnsavedSeconds() {
  const Store& store = TheStore();
  if (!Unsaved() || !store.unsavedSince) return 0;
  return std::max<double>(0, static_cast<double>(wall_clock::UnixMilliseconds() - *store.unsavedSince) / 1000);
}

void LeaveUnsaved() {
  Store& store = TheStore();
  // A notice of an earlier run that still waits is not this run's to take back.
  store.leftUnsaved = std::ranges::find(store.notices, Notice::LeftUnsaved) == store.notices.end();
  Report(Notice::LeftUnsaved);
}

std::optional<Notice> SavingTrouble() { return TheStore().trouble; }

std::optional<Value> FromBackup(std::string_view key) {
  const auto entry = TheStore().backup.find(key);
  return entry == TheStore().backup.end() ? std::nullopt : std::optional<Value>(entry->second);
}

void Report(Notice notice) {
  std::deque<Notice>& notices = TheStore().notices;
  if (std::ranges::find(notices, notice) != notices.end()) return;
  notices.push_back(notice);
  lasting::Keep(notice);
}

std::optional<Notice> TakeNotice() {
  std::deque<Notice>& notices = TheStore().notices;
  if (notices.empty()) return std::nullopt;
  const Notice notice = notices.front();
  notices.pop_front();
  return notice;
}

void Seen(Notice notice) { lasting::Seen(notice); }

}  // namespace engine::prefs
