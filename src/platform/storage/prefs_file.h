#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/storage/prefs.h"
#include "platform/storage/store_causes.h"

struct sqlite3;

namespace engine::prefs {

/// The SQLite file behind the preferences. Every operation throws StoreError, with its cause, when it fails.
class PrefsFile {
 public:
  enum class Access { kWrite, kReadOnly };

  /// Opens the file and checks that it is whole. For writing, a missing one is created.
  explicit PrefsFile(std::string path, Access access = Access::kWrite);

  /// Whether the file held no store when it was opened.
  bool wasBlank() const { return blank; }

  Entries ReadAll();

  /// Makes the file agree with `entries` on the given keys, in one transaction.
  void Write(const Entries& entries, const std::set<std::string>& keys);

  /// Replaces `backupPath` with a copy of the store, in which the entries of `kept` take the place of the store's.
  void BackUp(const std::string& backupPath, const Entries& kept = {});

 private:
  class Statement;

  /// SQLite reads the missing end of a last page as zeros, and its own check can pass.
  bool EndsInsidePage() const;
  void Execute(const char* sql);
  [[noreturn]] void Fail(int code) const;

  std::string path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  bool blank = false;
};

}  // namespace engine::prefs
