#include "platform/storage/prefs.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/store_notices.h"
#include "platform/text/format.h"

namespace engine::prefs {
namespace {

const bool kHooked = Scene::AtStage(Stage::kSave, Commit);
void Forget();
const bool kCleared = Scene::WhenCleared(Forget);

constexpr int kFramesBetweenRetries = 60;
constexpr int kFramesBetweenLooks = 60;
constexpr std::string_view kBrokenSuffix = ".broken";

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

struct Forms {
  std::map<std::string, Form, std::less<>> byKey;
  std::vector<std::pair<std::string, Form>> byPrefix;
  std::vector<std::pair<std::function<bool(std::string_view)>, Form>> byMatch;
  std::vector<std::pair<std::function<std::string()>, Form>> byName;
};

Forms& TheForms() {
  static Forms forms;
  return forms;
}

/// The declared form of the entry, if any. Names that depend on the settings are only asked with `named`.
const Form* FormOf(std::string_view key, bool named) {
  const Forms& forms = TheForms();
  if (const auto form = forms.byKey.find(key); form != forms.byKey.end()) return &form->second;
  if (key.ends_with(kBrokenSuffix)) return nullptr;
  const Form* longest = nullptr;
  std::size_t length = 0;
  for (const auto& [prefix, form] : forms.byPrefix) {
    if (key.starts_with(prefix) && prefix.size() >= length) {
      longest = &form;
      length = prefix.size();
    }
  }
  if (longest) return longest;
  for (const auto& [matches, form] : forms.byMatch) {
    if (matches(key)) return &form;
  }
  if (named) {
    for (const auto& [name, form] : forms.byName) {
      if (name() == key) return &form;
    }
  }
  return nullptr;
}

bool ReadsAs(const Form& form, const Value& value) {
  switch (form.kind) {
    case Form::Kind::kWholeNumber:
      if (!std::holds_alternative<int>(value)) return false;
      break;
    case Form::Kind::kFraction:
      if (!std::holds_alternative<float>(value) || !std::isfinite(std::get<float>(value))) return false;
      break;
    case Form::Kind::kText:
      if (!std::holds_alternative<std::string>(value)) return false;
      if (std::get<std::string>(value).empty()) return true;
      break;
  }
  return !form.holds || form.holds(value);
}

/// The entries of the last backup that take the place of this store's damaged ones in the next.
Entries GoodCopies(const Entries& entries, const Entries& backup) {
  Entries kept;
  for (const auto& [key, value] : entries) {
    const Form* form = FormOf(key, true);
    if (!form || ReadsAs(*form, value)) continue;
    const auto copy = backup.find(key);
    if (copy != backup.end() && copy->second != value && ReadsAs(*form, copy->second)) kept.insert(*copy);
  }
  return kept;
}

void Set(std::string_view key, Value value) {
  Store& store = TheStore();
  if (const auto entry = store.entries.find(key); entry != store.entries.end() && entry->second == value) return;
  store.entries.insert_or_assign(std::string(key), std::move(value));
  store.changedKeys.emplace(key);
}

/// Gives a damaged entry the backup's copy when that reads, and otherwise deletes it. The damaged value is kept.
void Mend(const std::string& key, const Form& form) {
  Store& store = TheStore();
  const Value damaged = store.entries.at(key);
  const std::string brokenKey = key + std::string(kBrokenSuffix);
  LogWarning("The saved entry \"{}\" cannot be read (it is not in its form); it is kept as \"{}\"", key, brokenKey);
  Set(brokenKey, TextOf(damaged));
  const auto copy = store.backup.find(key);
  if (copy != store.backup.end() && copy->second != damaged && ReadsAs(form, copy->second)) {
    Set(key, copy->second);
    Report(Notice::EntryRestored);
    LogWarning("The saved entry \"{}\" was taken from the backup", key);
    return;
  }
  LogWarning("Nor does the backup's \"{}\" read; it starts again", key);
  DeleteKey(key);
  Report(Notice::EntryReset);
}

template <class T>
const T* Find(std::string_view key) {
  auto entry = All().find(key);
  if (entry == All().end()) return nullptr;
  if (const Form* form = FormOf(key, false); form && form->mendedOnRead && !ReadsAs(*form, entry->second)) {
    Mend(entry->first, *form);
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

/// False when the file was damaged, or could not be opened while `replaceable`; it has then been set aside, and
/// `unopened` says which. With `expected`, a blank file counts as damaged.
bool TryLoad(const std::string& path, bool expected, bool replaceable = false, bool* unopened = nullptr) {
  Store& store = TheStore();
  try {
    store.file.emplace(path);
    if (expected && store.file->wasBlank()) throw DamagedFile(fmt::format("the saved game {} is blank", path));
    store.entries = store.file->ReadAll();
    return true;
  } catch (const DamagedFile& damage) {
    LogWarning("{}; setting it aside", damage.what());
  } catch (const std::runtime_error& error) {
    // A full disk leaves the store whole: set aside, it would give way to the older backup once there is room again.
    if (const auto* blocked = dynamic_cast<const WriteBlocked*>(&error);
        blocked && blocked->cause == Notice::DiskFull) {
      store.file.reset();
      throw std::runtime_error(fmt::format(
          "the disk is full, so the saved game {} cannot be opened; free some space and start again", path));
    }
    if (!replaceable) throw;
    LogWarning("{}; setting it aside", error.what());
    if (unopened) *unopened = true;
  }
  store.file.reset();
  SetAside(path);
  return false;
}

/// The entries of the backup, or none when it is missing or does not read. The file is left as it is.
Entries ReadBackup(const std::string& backup) {
  if (!files::Exists(backup)) return {};
  try {
    return PrefsFile(backup, PrefsFile::Access::kReadOnly).ReadAll();
  } catch (const std::runtime_error& error) {
    LogWarning("the backup cannot be read: {}", error.what());
    return {};
  }
}

/// Puts the backup in the place of a store that is gone, and true when it loads. Otherwise a store begun afresh holds
/// the place.
bool Recover(const std::string& path, const std::string& backup) {
  if (files::Exists(backup)) {
    try {
      files::Write(path, files::Read(backup));
      if (TryLoad(path, true)) return true;
    } catch (const std::runtime_error& error) {
      LogWarning("the backup cannot take the store's place: {}", error.what());
    }
  }
  TheStore().file.emplace(path);
  return false;
}

/// What stands in the way of writing the store that SQLite does not see: it goes on writing into a file that has been
/// removed, and into one whose folder was made read-only, for as long as it holds them open.
std::optional<Notice> Obstacle(const Store& store) {
  if (store.path.empty()) return std::nullopt;   // in memory only
  if (!store.file) return Notice::StoreRemoved;  // and not yet made anew
  if (IdentityOf(store.path) != store.identity) return Notice::StoreRemoved;
  if (access(store.folder.c_str(), W_OK) != 0 || access(store.path.c_str(), W_OK) != 0) return Notice::FolderReadOnly;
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
      throw WriteBlocked(fmt::format("another copy of the game now holds {}; nothing is saved there", store.folder),
                         Notice::FolderTaken);
    case data_folder::Hold::kOutOfReach:
      throw WriteBlocked(fmt::format("the data folder {} made anew cannot be held", store.folder),
                         Notice::FolderReadOnly);
  }
  SetAside(store.path);  // whatever has taken its name since
  store.file.emplace(store.path);
  store.identity = IdentityOf(store.path);
  for (const auto& [key, value] : store.entries) store.changedKeys.insert(key);
}

void Trouble(Store& store, Notice cause, std::string_view problem) {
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
  const bool backupReads = !ReadBackup(backup).empty();
  bool fresh = false;
  // A missing store beside a backup that does not read is no first start either: the player is told, and the backup's
  // bytes are kept beside the new store rather than replaced by its first backup.
  if (!files::Exists(path) && files::Exists(backup)) {
    LogWarning("the saved game {} is missing; its backup takes its place", path);
    SetAside(path);  // a journal left behind by the missing store, or whatever else has its name
    fresh = !Recover(path, backup);
    Report(fresh ? Notice::MissingAfresh : Notice::MissingRestored);
  } else if (bool unopened = false;
             !TryLoad(path, files::Exists(path) && files::Exists(backup), backupReads, &unopened)) {
    fresh = !Recover(path, backup);
    Report(fresh ? Notice::StartedAfresh : unopened ? Notice::MissingRestored : Notice::BackupRestored);
  }
  store.folder = folder;
  store.path = path;
  store.identity = IdentityOf(path);
  // Kept before it is replaced, for entries of this store that turn out to be damaged.
  store.backup = ReadBackup(backup);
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
  std::optional<Notice> obstacle;
  try {
    if (store.yielded) throw WriteBlocked("another copy of the game holds the data folder", Notice::FolderTaken);
    obstacle = Obstacle(store);
    if (obstacle == Notice::StoreRemoved) {
      if (!store.removalTold) {
        store.removalTold = true;
        throw WriteBlocked("the saved game was removed", *obstacle);
      }
      Remake(store);  // from the next try on, once the player has been told
      obstacle.reset();
    }
    if (store.file && !store.changedKeys.empty()) store.file->Write(store.entries, store.changedKeys);
  } catch (const WriteBlocked& blocked) {
    Trouble(store, blocked.cause, blocked.what());
    return false;
  } catch (const std::runtime_error& error) {
    Trouble(store, Notice::WriteFailed, error.what());
    return false;
  }
  store.changedKeys.clear();
  if (obstacle) {  // written all the same, through the files that are still open
    Trouble(store, *obstacle, fmt::format("the data folder {} cannot be written to", store.folder));
    return true;
  }
  if (store.trouble) store.notices.push_back(Notice::WriteRecovered);
  store.trouble.reset();
  store.removalTold = false;
  return true;
}

void Close() {
  Save();
  Forget();
}

Form WholeNumber() { return {Form::Kind::kWholeNumber, {}}; }

Form Flag() {
  return {Form::Kind::kWholeNumber, [](const Value& value) {
            const int number = std::get<int>(value);
            return number == 0 || number == 1;
          }};
}

Form Fraction() { return {Form::Kind::kFraction, {}}; }

Form Text(std::function<bool(std::string_view text)> shape) {
  return {Form::Kind::kText,
          [shape = std::move(shape)](const Value& value) { return shape(std::get<std::string>(value)); }};
}

bool Declare(std::string key, Form form) {
  TheForms().byKey.insert_or_assign(std::move(key), std::move(form));
  return true;
}

bool DeclareEach(std::initializer_list<std::string_view> keys, const Form& form) {
  for (const std::string_view key : keys) Declare(std::string(key), form);
  return true;
}

bool DeclarePrefix(std::string prefix, Form form) {
  TheForms().byPrefix.emplace_back(std::move(prefix), std::move(form));
  return true;
}

bool DeclareMatching(std::function<bool(std::string_view key)> matches, Form form) {
  TheForms().byMatch.emplace_back(std::move(matches), std::move(form));
  return true;
}

bool Declare(std::function<std::string()> name, Form form) {
  TheForms().byName.emplace_back(std::move(name), std::move(form));
  return true;
}

bool Reads(std::string_view key, const Value& value) {
  const Form* form = FormOf(key, true);
  return !form || ReadsAs(*form, value);
}

std::string TextOf(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (const float* fraction = std::get_if<float>(&value)) return FloatText(*fraction);
  return std::get<std::string>(value);
}

std::optional<Value> FromBackup(std::string_view key) {
  const auto entry = TheStore().backup.find(key);
  return entry == TheStore().backup.end() ? std::nullopt : std::optional<Value>(entry->second);
}

bool IsWriteFailure(Notice notice) {
  return notice == Notice::WriteFailed || notice == Notice::DiskFull || notice == Notice::FolderReadOnly ||
         notice == Notice::StoreRemoved || notice == Notice::FolderTaken;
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
