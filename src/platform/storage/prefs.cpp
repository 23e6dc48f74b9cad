#include "platform/storage/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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
#include "platform/storage/store_files.h"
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
  bool backupGood = false;           ///< The backup, as found at the start, read with entries: it may become the older.
  bool wiped = false;                ///< Every entry was deleted on purpose, and the backup is to follow.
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

/// What the next backup takes in place of this store's entries that are out of their forms: the last backup's copy
/// when that is in its form, or else nothing. A value out of its form never reaches the backup.
Amendments Amend(const Entries& entries, const Entries& backup) {
  Amendments amended;
  for (const auto& [key, value] : entries) {
    const Form* form = FormOf(key);
    if (!form || form->Accepts(value)) continue;
    const auto copy = backup.find(key);
    const bool good = copy != backup.end() && form->Accepts(copy->second);
    amended.emplace(key, good ? std::optional<Value>(copy->second) : std::nullopt);
  }
  return amended;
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

/// How the store of this start came to be.
enum class Begun { kOpened, kRestored, kAfresh };

/// What a look at the store and its backup found, before anything is moved.
struct Look {
  std::optional<StoreError> trouble;  ///< Why the store cannot be used as it is; none when it opened.
  Backup backup;
  bool backedUp = false;    ///< A generation of the backup is there, whether it reads or not.
  bool backupGood = false;  ///< The newest generation read, with entries.
};

/// Looks at the backup, then opens the store, which is in trouble when its path is longer than its folder's files may
/// be, when it does not open, and when it has lost every entry beside a backup that has them, or may have them as far
/// as anyone can tell.
Look LookAt(const Places& places) {
  Look look;
  look.backedUp = files::Exists(places.backup) || files::Exists(places.older);
  look.backup = ReadBackups(places);
  look.backupGood = !look.backup.cause && look.backup.path == places.backup && !look.backup.entries.empty();
  if (places.folder.size() + kLongestName >= PATH_MAX) {
    look.trouble = StoreError(fmt::format("the path of the saved game {} is too long", places.store), kTooLong);
    return look;
  }
  look.trouble = CauseOfLook(places.folder, places.store);
  if (!look.trouble) look.trouble = Load(places.store, look.backedUp);
  if (!look.trouble && TheStore().entries.empty() && (!look.backup.entries.empty() || Withheld(look.backup))) {
    TheStore().file.reset();
    look.trouble = StoreError(fmt::format("the saved game {} has lost all its entries", places.store), kDamaged);
  }
  return look;
}

/// Puts the newest generation of the backup that loads in the place of the store, which is set aside, and true when
/// one did; otherwise a store begun afresh holds the place. A copy that does not load is set aside in turn, so that
/// its bytes are kept. A copy that cannot be opened for a cause that refuses, such as a disk with room for the copy but
/// not for its journal, is not damaged: it is deleted, the store put back as it was, and the StoreError thrown.
bool Recover(const Places& places) {
  for (const std::string* generation : places.Generations()) {
    if (!files::Exists(*generation)) continue;
    Stage(*generation, places.staged);
    const std::string aside = SetAside(places.store);
    if (std::rename(places.staged.c_str(), places.store.c_str()) != 0) {
      const int error = errno;
      throw StoreError(fmt::format("cannot restore {}: {}", places.store, std::strerror(error)),
                       CauseOfFailure(SQLITE_IOERR, error, places.store));
    }
    const std::optional<StoreError> trouble = Load(places.store, true);
    if (!trouble) return true;
    if (RowOf(trouble->cause).atStart == AtStart::kKeepAndRefuse) {
      PutBack(aside, places.store);
      throw *trouble;
    }
    LogWarning("{}; setting it aside", trouble->what());
  }
  SetAside(places.store);
  TheStore().file.emplace(places.store);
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

/// Does what the row of the store's cause says: refuses the start, leaving every file as it was, or sets the store
/// aside and puts the backup in its place, or begins afresh where no backup reads. Tells the player before anything is
/// moved, so that a start killed on the way still leaves its notice.
Begun Act(const Places& places, const Look& look) {
  const CauseRow& row = RowOf(look.trouble->cause);
  const bool firstStart = row.atStart == AtStart::kRestoreMissing && !look.backedUp;
  if (!firstStart) LogWarning("{}", look.trouble->what());
  if (row.atStart == AtStart::kKeepAndRefuse) Refuse(row, places.store);
  if (Withheld(look.backup)) Refuse(RowOf(*look.backup.cause), look.backup.path);
  // Setting aside and restoring both write in the folder: one that may not be written refuses before either.
  if (faccessat(AT_FDCWD, places.folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) Refuse(RowOf(kReadOnly), places.store);
  // A first start has nothing to tell.
  const std::optional<Notice> told = firstStart ? std::nullopt : look.backup.cause ? row.afresh : row.restored;
  if (told) Report(*told);
  try {
    if (firstStart) {
      SetAside(places.store);  // a journal left behind, or whatever else has its name
      TheStore().file.emplace(places.store);
      return Begun::kAfresh;
    }
    const bool restored = Recover(places);
    if (const Notice happened = restored ? *row.restored : *row.afresh; happened != *told) Retell(*told, happened);
    return restored ? Begun::kRestored : Begun::kAfresh;
  } catch (const StoreError& error) {
    // No store could be put in its place, for a cause that refuses: the next start decides again, and tells.
    const CauseRow& stopped = RowOf(error.cause);
    if (stopped.atStart != AtStart::kKeepAndRefuse) throw;
    LogWarning("{}", error.what());
    if (told) Withdraw(*told);
    Refuse(stopped, places.store);
  }
}

/// Makes the store the backup, the backup it replaces the older generation when that one read with entries. Only a
/// store that opened whole and as it was, with entries, comes here: one that came back from the backup holds nothing
/// newer, and one begun afresh never replaces a backup.
void TakeBackup(Store& store, const Places& places) {
  try {
    const std::optional<std::string> older = store.backupGood ? std::optional(places.older) : std::nullopt;
    store.file->BackUp(places.backup, Amend(store.entries, store.backup), older);
    store.backupGood = !store.entries.empty();
  } catch (const std::runtime_error& error) {
    LogWarning("no backup was taken: {}", error.what());
  }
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
  store.wiped = true;
  for (const auto& [key, value] : store.entries) store.changedKeys.insert(key);
  store.entries.clear();
}

const Entries& All() { return TheStore().entries; }

void Open(const std::string& folder) {
  Close();
  Store& store = TheStore();
  store.notices = lasting::Open(folder);
  const Places places(folder);
  const Look look = LookAt(places);
  const Begun begun = look.trouble ? Act(places, look) : Begun::kOpened;
  store.folder = folder;
  store.path = places.store;
  store.identity = IdentityOf(places.store);
  store.backup = look.backup.entries;  // as it was, for entries of this store that turn out to be damaged
  store.backupGood = look.backupGood;
  if (begun == Begun::kOpened && !store.entries.empty()) TakeBackup(store, places);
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
    // Deleted on purpose, every entry: the backup follows, or the next start would take the empty store for damaged.
    if (store.wiped && store.file && !store.yielded) {
      store.wiped = false;
      TakeBackup(store, Places(store.folder));
    }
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

bool SaveLast() {
  // A store removed since the last look is told at one try and made anew at the next: closing, there is no later one.
  const bool saved = Save();
  return saved || (TheStore().removalTold && Save());
}

void Close() {
  if (SaveLast() && TheStore().leftUnsaved) Withdraw(Notice::LeftUnsaved);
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
