#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/storage/prefs.h"
#include "platform/storage/store_causes.h"

struct sqlite3;

namespace engine::prefs {

/// What the header of a saved game says it is: this game's...
constexpr std::int32_t kApplicationId = 0x51756C6D;
/// ...and in which format. A file of a newer format is never written into.
constexpr int kFormat = 1;

/// What the backup's draft takes in place of the store's entries: the value, or none to leave the entry out.
using Amendments = std::map<std::string, std::optional<Value>, std::less<>>;

/// The SQLite file behind the preferences. Every operation throws StoreError, with its cause, when it fails.
class PrefsFile {
 public:
  enum class Access { kWrite, kReadOnly };

  /// Opens the file and checks that it is whole and this game's, of this format or an earlier one; a store of earlier
  /// builds, which said neither, is known by its table and marked when opened for writing. Another program's file is
  /// kMissing, as something else in the store's place, and one of a newer format kNewer. For writing, a missing one is
  /// created, and marked.
  explicit PrefsFile(std::string path, Access access = Access::kWrite);

  /// Whether the file held no store when it was opened.
  bool wasBlank() const { return blank; }

  Entries ReadAll();

  /// Makes the file agree with `entries` on the given keys, in one transaction.
  void Write(const Entries& entries, const std::set<std::string>& keys);

  /// Replaces `backupPath` with a copy of the store, amended by `amended`. With `olderPath`, the backup that is
  /// replaced becomes the older generation there first.
  void BackUp(const std::string& backupPath, const Amendments& amended = {},
              const std::optional<std::string>& olderPath = std::nullopt);

 private:
  class Statement;

  /// What the file says it is, from its header and its tables, before anything is written.
  enum class Kind { kBlank, kOurs, kEarlier };
  Kind Identify();
  /// Marks the file as this game's, in this format, and gives it its table when it has none.
  void Mark(Kind kind);
  /// The name SQLite is given for a file in the same folder as the store: its path, or one through a handle on the
  /// folder when the path is longer than SQLite takes.
  std::string Reach(const std::string& sibling) const;

  /// SQLite reads the missing end of a last page as zeros, and its own check can pass.
  bool EndsInsidePage() const;
  void Execute(const char* sql);
  [[noreturn]] void Fail(int code) const;

  /// An open file descriptor, closed with its owner.
  struct Handle {
    Handle() = default;
    Handle(Handle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Handle& operator=(Handle&& other) noexcept {
      std::swap(descriptor, other.descriptor);
      return *this;
    }
    ~Handle();
    int descriptor = -1;
  };

  std::string path;
  Handle folder;  ///< On the store's folder, for a path longer than SQLite takes; closed after the database.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  bool blank = false;
};

}  // namespace engine::prefs
