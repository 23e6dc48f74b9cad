#include "platform/storage/prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"

namespace engine::prefs {
namespace {

const bool kHooked = Scene::AtStage(Stage::kSave, Commit);
void Forget();
const bool kCleared = Scene::WhenCleared(Forget);

constexpr int kFramesBetweenRetries = 60;

struct Store {
  Entries entries;
  Entries backup;  ///< As the backup was found when the store was opened.
  std::set<std::string> changedKeys;
  std::optional<PrefsFile> file;
  bool failing = false;
  int framesToRetry = 0;
  std::deque<Notice> notices;
};

EntryCheck& TheCheck() {
  static EntryCheck check;
  return check;
}

/// The entries of the last backup that take the place of this store's damaged ones in the next.
Entries GoodCopies(const Entries& entries, const Entries& backup) {
  const EntryCheck& reads = TheCheck();
  Entries kept;
  if (!reads) return kept;
  for (const auto& [key, value] : entries) {
    if (reads(key, value)) continue;
    const auto copy = backup.find(key);
    if (copy != backup.end() && copy->second != value && reads(key, copy->second)) kept.insert(*copy);
  }
  return kept;
}

Store& TheStore() {
  static Store store;
  return store;
}

/// Back to the entries in memory only, with nothing to tell, as before Open. Nothing is written. The check stays: its
/// owner sets it once, as the program starts.
void Forget() { TheStore() = Store(); }

template <class T>
const T* Find(std::string_view key) {
  const auto entry = All().find(key);
  return entry == All().end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Value value) {
  Store& store = TheStore();
  if (const auto entry = store.entries.find(key); entry != store.entries.end() && entry->second == value) return;
  store.entries.insert_or_assign(std::string(key), std::move(value));
  store.changedKeys.emplace(key);
}

/// Moves a damaged store and its journal to a name that is not yet taken.
void SetAside(const std::string& path) {
  int number = 1;
  while (files::Exists(fmt::format("{}.damaged-{}", path, number))) ++number;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    if (!files::Exists(path + suffix)) continue;
    std::filesystem::rename(path + suffix, fmt::format("{}.damaged-{}{}", path, number, suffix));
  }
}

/// False when the file was damaged; it has then been set aside. With `expected`, a blank file counts as damaged.
bool TryLoad(const std::string& path, bool expected) {
  Store& store = TheStore();
  try {
    store.file.emplace(path);
    if (expected && store.file->wasBlank()) throw DamagedFile(fmt::format("the saved game {} is blank", path));
    store.entries = store.file->ReadAll();
    return true;
  } catch (const DamagedFile& damage) {
    LogWarning("{}; setting it aside", damage.what());
    store.file.reset();
    SetAside(path);
    return false;
  }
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

Notice Recover(const std::string& path, const std::string& backup) {
  if (files::Exists(backup)) {
    files::Write(path, files::Read(backup));
    if (TryLoad(path, true)) return Notice::BackupRestored;
  }
  TheStore().file.emplace(path);
  return Notice::StartedAfresh;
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
  if (TheStore().entries.erase(std::string(key)) > 0) TheStore().changedKeys.emplace(key);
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
  const std::string path = folder + "/prefs.db";
  const std::string backup = folder + "/prefs.backup.db";
  if (!TryLoad(path, files::Exists(path) && files::Exists(backup))) store.notices.push_back(Recover(path, backup));
  // Kept before it is replaced, for entries of this store that turn out to be damaged.
  store.backup = ReadBackup(backup);
  if (store.entries.empty()) return;
  try {
    store.file->BackUp(backup, GoodCopies(store.entries, store.backup));
  } catch (const std::runtime_error& error) {
    LogWarning("no backup was taken: {}", error.what());
  }
}

void Commit() {
  if (TheStore().failing && --TheStore().framesToRetry > 0) return;
  Save();
}

bool Save() {
  Store& store = TheStore();
  if (store.changedKeys.empty()) return true;
  try {
    if (store.file) store.file->Write(store.entries, store.changedKeys);
  } catch (const std::runtime_error& error) {
    if (!store.failing) {
      LogWarning("{}", error.what());
      store.notices.push_back(Notice::WriteFailed);
    }
    store.failing = true;
    store.framesToRetry = kFramesBetweenRetries;
    return false;
  }
  if (store.failing) store.notices.push_back(Notice::WriteRecovered);
  store.failing = false;
  store.changedKeys.clear();
  return true;
}

void Close() {
  Save();
  TheStore() = Store();
}

void CheckEntriesWith(EntryCheck check) { TheCheck() = std::move(check); }

std::optional<Value> FromBackup(std::string_view key) {
  const auto entry = TheStore().backup.find(key);
  return entry == TheStore().backup.end() ? std::nullopt : std::optional<Value>(entry->second);
}

void Report(Notice notice) {
  std::deque<Notice>& notices = TheStore().notices;
  if (std::ranges::find(notices, notice) == notices.end()) notices.push_back(notice);
}

std::optional<Notice> TakeNotice() {
  std::deque<Notice>& notices = TheStore().notices;
  if (notices.empty()) return std::nullopt;
  const Notice notice = notices.front();
  notices.pop_front();
  return notice;
}

}  // namespace engine::prefs
