#include "platform/storage/prefs_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

#include "platform/storage/files.h"

namespace engine::prefs {
namespace {

/// SQLite takes a file's full path only with room left for a journal's suffix, within a limit that its own layer over
/// the system builds fixed buffers of, so the limit cannot simply be raised. A store whose path leaves less than this,
/// for its longest sibling's name and a suffix, is reached through a handle on its folder, whose name is short.
constexpr std::size_t kRoomForSiblings = 40;
/// The start of a name through a handle.
constexpr std::string_view kThroughHandle = "/proc/self/fd/";
/// The one table of a store, as SQLite keeps its statement; a store of earlier builds is known by it.
constexpr const char* kTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

sqlite3_vfs* SystemFiles() {
  static sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
  return files;
}

/// A name through a handle is kept as it is: SQLite would follow the handle's link back to the folder's long path.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* full) {
  if (!std::string_view(name).starts_with(kThroughHandle)) {
    return SystemFiles()->xFullPathname(SystemFiles(), name, size, full);
  }
  const std::size_t length = std::strlen(name);
  if (length >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(full, name, length + 1);
  return SQLITE_OK;
}

/// The system's files as SQLite reaches them, but for the full path of a name through a handle. It is the default, so
/// that a file that a statement names, such as the backup's draft, is reached the same way.
const char* FileSystem() {
  static sqlite3_vfs files = [] {
    sqlite3_vfs copy = *SystemFiles();
    copy.zName = "quillmar";
    copy.pNext = nullptr;
    copy.xFullPathname = FullPathname;
    return copy;
  }();
  static const bool registered = sqlite3_vfs_register(&files, 1) == SQLITE_OK;
  return registered ? files.zName : nullptr;
}

/// How long a start waits for another program to let go of the store before it is refused, and a save before it fails
/// and is tried again later: a frame must not wait long.
constexpr int kPatienceAtStartMs = 1000;
constexpr int kPatienceWhilePlayingMs = 20;

}  // namespace

class PrefsFile::Statement {
 public:
  Statement(const PrefsFile& file, const char* sql) : file(file) {
    Check(sqlite3_prepare_v2(file.database.get(), sql, -1, &handle, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  /// Runs the statement to its end with the given parameters.
  template <class... Values>
  void Run(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    while (NextRow()) {
    }
    sqlite3_reset(handle);
  }

  bool NextRow() {
    const int code = sqlite3_step(handle);
    if (code != SQLITE_ROW && code != SQLITE_DONE) file.Fail(code);
    return code == SQLITE_ROW;
  }

  std::string Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(handle, column)) : std::string();
  }

  Value Column(int column) const {
    switch (sqlite3_column_type(handle, column)) {
      case SQLITE_INTEGER: {
        // No entry is written wider than an int; a wider one is kept whole, as text, rather than cut to its low bits.
        const sqlite3_int64 number = sqlite3_column_int64(handle, column);
        if (std::in_range<int>(number)) return static_cast<int>(number);
        return std::to_string(number);
      }
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(handle, column));
      case SQLITE_NULL:  // how SQLite keeps a NaN
        return std::numeric_limits<float>::quiet_NaN();
      default:
        return Text(column);
    }
  }

 private:
  void Bind(int index, int number) { Check(sqlite3_bind_int(handle, index, number)); }
  void Bind(int index, float number) { Check(sqlite3_bind_double(handle, index, number)); }
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text64(handle, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
  }
  void Check(int code) const {
    if (code != SQLITE_OK) file.Fail(code);
  }

  const PrefsFile& file;
  sqlite3_stmt* handle = nullptr;
};

PrefsFile::Handle::~Handle() {
  if (descriptor >= 0) close(descriptor);
}

PrefsFile::PrefsFile(std::string filePath, Access access)
    : path(std::move(filePath)), database(nullptr, &sqlite3_close) {
  const char* files = FileSystem();
  if (path.size() + kRoomForSiblings > static_cast<std::size_t>(SystemFiles()->mxPathname)) {
    const std::string parent = std::filesystem::path(path).parent_path();
    folder.descriptor = open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder.descriptor < 0) {
      const int error = errno;
      throw StoreError(fmt::format("cannot reach the folder of {}: {}", path, std::strerror(error)),
                       CauseOfFailure(SQLITE_CANTOPEN, error, path));
    }
  }
  sqlite3* handle = nullptr;
  const int flags = access == Access::kWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int code = sqlite3_open_v2(Reach(path).c_str(), &handle, flags, files);
  database.reset(handle);
  if (code != SQLITE_OK) Fail(code);
  sqlite3_busy_timeout(handle, kPatienceAtStartMs);
  // SQLite opens a file that it may not write for reading only, and would fail only once there is something to save.
  if (access == Access::kWrite && sqlite3_db_readonly(handle, "main") == 1) Fail(SQLITE_READONLY);

  // Closing a damaged file must leave it exactly as it was found.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Statement check(*this, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") Fail(SQLITE_CORRUPT);
  if (EndsInsidePage()) Fail(SQLITE_CORRUPT);
  const Kind kind = Identify();
  blank = kind == Kind::kBlank;
  if (access == Access::kReadOnly) return;
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Mark(kind);
  // Another program in a transaction of its own can let the store be read and never written: a start that cannot
  // write now is refused rather than played without saving.
  Execute("BEGIN IMMEDIATE");
  Execute("COMMIT");
  sqlite3_busy_timeout(handle, kPatienceWhilePlayingMs);
}

PrefsFile::Kind PrefsFile::Identify() {
  const auto pragma = [this](const char* sql) {
    Statement read(*this, sql);
    return read.NextRow() ? std::get<int>(read.Column(0)) : 0;
  };
  const int id = pragma("PRAGMA application_id"), format = pragma("PRAGMA user_version");
  int objects = 0;
  bool shaped = false;
  for (Statement schema(*this, "SELECT type, name, sql FROM sqlite_master"); schema.NextRow(); ++objects) {
    shaped = schema.Text(0) == "table" && schema.Text(1) == "prefs" && schema.Text(2) == kTable;
  }
  const bool ours = objects == 1 && shaped;
  if (id == 0 && format == 0 && objects == 0) return Kind::kBlank;
  if (id == 0 && format == 0 && ours) return Kind::kEarlier;
  if (id != kApplicationId) {
    throw StoreError(fmt::format("something other than a saved game has the name {}", path), Cause::kMissing);
  }
  if (format > kFormat) {
    throw StoreError(fmt::format("the saved game {} is of format {}, newer than {}", path, format, kFormat),
                     Cause::kNewer);
  }
  if (!ours) Fail(SQLITE_CORRUPT);  // this game's, but not in its shape
  return format == kFormat ? Kind::kOurs : Kind::kEarlier;
}

void PrefsFile::Mark(Kind kind) {
  if (kind == Kind::kOurs) return;
  try {
    Execute("BEGIN IMMEDIATE");
    if (kind == Kind::kBlank) Execute(kTable);
    Execute(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
    Execute(fmt::format("PRAGMA user_version = {}", kFormat).c_str());
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::string PrefsFile::Reach(const std::string& sibling) const {
  if (folder.descriptor < 0) return sibling;
  return fmt::format("{}{}/{}", kThroughHandle, folder.descriptor, files::NameOf(sibling));
}

Entries PrefsFile::ReadAll() {
  Entries entries;
  if (blank) return entries;
  Statement select(*this, "SELECT key, value FROM prefs");
  while (select.NextRow()) entries.emplace(select.Text(0), select.Column(1));
  return entries;
}

void PrefsFile::Write(const Entries& entries, const std::set<std::string>& keys) {
  try {
    Execute("BEGIN IMMEDIATE");
    Statement store(*this, "INSERT OR REPLACE INTO prefs VALUES (?, ?)");
    Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      if (const auto entry = entries.find(key); entry != entries.end()) {
        std::visit([&](const auto& value) { store.Run(key, value); }, entry->second);
      } else {
        erase.Run(key);
      }
    }
    Execute("COMMIT");
  } catch (...) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsFile::BackUp(const std::string& backupPath, const Amendments& amended,
                       const std::optional<std::string>& olderPath) {
  const std::string draft = backupPath + ".draft";
  files::Remove(draft);
  Statement(*this, "VACUUM INTO ?").Run(Reach(draft));
  if (!amended.empty()) {
    Statement(*this, "ATTACH ? AS draft").Run(Reach(draft));
    try {
      Execute("BEGIN IMMEDIATE");
      Statement store(*this, "INSERT OR REPLACE INTO draft.prefs VALUES (?, ?)");
      Statement erase(*this, "DELETE FROM draft.prefs WHERE key = ?");
      for (const auto& [key, value] : amended) {
        if (!value) erase.Run(key);
        if (value) std::visit([&](const auto& held) { store.Run(key, held); }, *value);
      }
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_exec(database.get(), "DETACH draft", nullptr, nullptr, nullptr);
      throw;
    }
    Execute("DETACH draft");
  }
  std::error_code failed;
  if (olderPath) std::filesystem::rename(backupPath, *olderPath, failed);
  if (!failed) std::filesystem::rename(draft, backupPath, failed);
  if (failed) {
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);  // no draft is left behind at every start
    throw StoreError(fmt::format("cannot replace the backup {}: {}", backupPath, failed.message()), Cause::kOther);
  }
}

bool PrefsFile::EndsInsidePage() const {
  const std::string journal = path + "-wal";
  if (files::Exists(journal) && std::filesystem::file_size(journal) > 0) return false;  // it may hold that page
  Statement pageSize(*this, "PRAGMA page_size");
  return pageSize.NextRow() && std::filesystem::file_size(path) % std::get<int>(pageSize.Column(0)) != 0;
}

void PrefsFile::Execute(const char* sql) { Statement(*this, sql).Run(); }

void PrefsFile::Fail(int code) const {
  const int error = database ? sqlite3_system_errno(database.get()) : 0;
  const std::string message = fmt::format("cannot use the saved game {}: {}{}", path, sqlite3_errstr(code),
                                          error != 0 ? fmt::format(" ({})", std::strerror(error)) : "");
  throw StoreError(message, CauseOfFailure(code, error, path));
}

}  // namespace engine::prefs
