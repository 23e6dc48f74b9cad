#include "platform/storage/prefs_file.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include "platform/storage/files.h"

namespace engine::prefs {
namespace {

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

PrefsFile::PrefsFile(std::string filePath, Access access)
    : path(std::move(filePath)), database(nullptr, &sqlite3_close) {
  sqlite3* handle = nullptr;
  const int flags = access == Access::kWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  const int code = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
  database.reset(handle);
  if (code != SQLITE_OK) Fail(code);
  sqlite3_busy_timeout(handle, kPatienceAtStartMs);
  // SQLite opens a file that it may not write for reading only, and would fail only once there is something to save.
  if (access == Access::kWrite && sqlite3_db_readonly(handle, "main") == 1) Fail(SQLITE_READONLY);

  // Closing a damaged file must leave it exactly as it was found.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (Statement check(*this, "PRAGMA quick_check"); !check.NextRow() || check.Text(0) != "ok") Fail(SQLITE_CORRUPT);
  if (EndsInsidePage()) Fail(SQLITE_CORRUPT);
  blank = !Statement(*this, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").NextRow();
  if (access == Access::kReadOnly) return;
  sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  // Another program in a transaction of its own can let the store be read and never written: a start that cannot
  // write now is refused rather than played without saving.
  Execute("BEGIN IMMEDIATE");
  Execute("COMMIT");
  sqlite3_busy_timeout(handle, kPatienceWhilePlayingMs);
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

void PrefsFile::BackUp(const std::string& backupPath, const Entries& kept) {
  const std::string draft = backupPath + ".draft";
  files::Remove(draft);
  Statement(*this, "VACUUM INTO ?").Run(draft);
  if (!kept.empty()) {
    Statement(*this, "ATTACH ? AS draft").Run(draft);
    try {
      Execute("BEGIN IMMEDIATE");
      Statement store(*this, "INSERT OR REPLACE INTO draft.prefs VALUES (?, ?)");
      for (const auto& [key, value] : kept) std::visit([&](const auto& held) { store.Run(key, held); }, value);
      Execute("COMMIT");
    } catch (...) {
      sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_exec(database.get(), "DETACH draft", nullptr, nullptr, nullptr);
      throw;
    }
    Execute("DETACH draft");
  }
  std::error_code failed;
  std::filesystem::rename(draft, backupPath, failed);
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
