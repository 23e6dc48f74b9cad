#include "platform/storage/prefs.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/core/enums.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs_file.h"
#include "platform/storage/store_causes.h"
#include "support/other_program.h"

namespace engine {
namespace {

using data_folder::PathOf;

constexpr uid_t kNobody = 65534;
constexpr int kNeedsAnotherUser = 77;
using prefs::Notice;

void Restart() { prefs::Open(data_folder::Path()); }

void Write(const std::string& key, int value) { prefs::SetInt(key, value); }
void Write(const std::string& key, float value) { prefs::SetFloat(key, value); }
void Write(const std::string& key, const std::string& value) { prefs::SetString(key, value); }

/// Leaves a store with 20 gold and a backup with 10.
void PlayTwice() {
  Restart();
  prefs::SetInt("gold", 10);
  Restart();
  prefs::SetInt("gold", 20);
  prefs::Close();
}

TEST(Prefs, EntriesKeepTheirKindAndBytesAcrossRestarts) {
  const std::string awkward("it's \0 \xff; DROP TABLE prefs", 26);
  Restart();
  prefs::SetInt("whole", -7);
  prefs::SetFloat("fraction", 2.f);
  prefs::SetString("digits", "12");
  prefs::SetString(awkward, awkward);
  prefs::SetString("empty", "");
  prefs::SetInt("gone", 1);
  Scene::RunFrame();
  prefs::DeleteKey("gone");
  const prefs::Entries before = prefs::All();
  Restart();
  EXPECT_EQ(prefs::All(), before);
  EXPECT_EQ(prefs::GetInt("digits", 5), 5);
  EXPECT_FALSE(prefs::TakeNotice());

  prefs::DeleteAll();
  Restart();
  EXPECT_TRUE(prefs::All().empty());
}

TEST(Prefs, AKilledProcessLeavesAllOfAFrameOrNone) {
  constexpr int kKeys = 200;
  data_folder::Path();
  int frames = 0;
  for (int round = 0; round < 12; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    if (child == 0) {
      Restart();
      for (int value = frames + 1;; ++value) {
        for (int key = 0; key < kKeys; ++key) prefs::SetInt(std::to_string(key), value);
        Scene::RunFrame();
        if (value == frames + 1) close(started[1]);
      }
    }
    close(started[1]);
    char byte = 0;
    ASSERT_EQ(read(started[0], &byte, 1), 0);
    usleep(500 + 370 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Restart();
    ASSERT_FALSE(prefs::TakeNotice());
    ASSERT_GT(prefs::GetInt("0"), frames);
    frames = prefs::GetInt("0");
    for (int key = 0; key < kKeys; ++key) ASSERT_EQ(prefs::GetInt(std::to_string(key)), frames);
    prefs::Close();
  }
}

TEST(Prefs, ADamagedStoreIsSetAsideAndTheBackupReturns) {
  PlayTwice();
  files::Write(PathOf("prefs.db"), "this is no database at all");
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 10);
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  prefs::Close();

  files::Write(PathOf("prefs.db"), "");
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 10);
  EXPECT_EQ(files::Read(PathOf("prefs.db.damaged-1")), "this is no database at all");
  EXPECT_TRUE(files::Exists(PathOf("prefs.db.damaged-2")));
}

TEST(Prefs, AStoreThatLacksOnlyItsLastByteIsDamaged) {
  PlayTwice();
  const std::string whole = files::Read(PathOf("prefs.db"));
  files::Write(PathOf("prefs.db"), whole.substr(0, whole.size() - 1));
  Restart();
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  EXPECT_EQ(prefs::GetInt("gold"), 10);
}

TEST(Prefs, StartsAfreshWhenTheBackupIsDamagedToo) {
  PlayTwice();
  files::Write(PathOf("prefs.db"), files::Read(PathOf("prefs.db")).substr(0, 300));
  files::Write(PathOf("prefs.backup.db"), "nor is this a database");
  Restart();
  EXPECT_EQ(prefs::TakeNotice(), Notice::StartedAfresh);
  prefs::SetInt("gold", 1);
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 1);
}

TEST(Prefs, AMissingOrUnopenableStoreComesBackFromItsBackup) {
  for (const bool directory : {false, true}) {
    PlayTwice();
    std::filesystem::remove(PathOf("prefs.db"));
    if (directory) std::filesystem::create_directory(PathOf("prefs.db"));
    Restart();
    EXPECT_EQ(prefs::GetInt("gold"), 10) << directory;
    EXPECT_EQ(prefs::TakeNotice(), Notice::MissingRestored);
    prefs::Seen(Notice::MissingRestored);
    prefs::SetInt("gold", 30);
    Restart();  // the backup of this start is the restored store, not a blank one
    EXPECT_EQ(prefs::GetInt("gold"), 30);
    EXPECT_FALSE(prefs::TakeNotice());
    std::filesystem::remove(PathOf("prefs.db"));
    Restart();
    EXPECT_EQ(prefs::GetInt("gold"), 30);
    prefs::Close();
    std::filesystem::remove_all(PathOf("prefs.db.damaged-1"));
  }
}

/// Runs `body` in a child process as a user whom permissions bind, for whom the files of `folder` are their own: a
/// test run as root gives root up. Skips the test where that cannot be done.
template <class Body>
void AsAPlayer(const std::string& folder, Body body) {
  const bool root = geteuid() == 0;
  if (root) {
    std::filesystem::permissions(data_folder::Path(), std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::group_exec |
                                                          std::filesystem::perms::others_exec);
    ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      ASSERT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
  }
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  const int earlier = result.total_part_count();
  const pid_t child = fork();
  if (child == 0) {
    if (root && (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
                 setresuid(kNobody, kNobody, kNobody) != 0)) {
      _exit(kNeedsAnotherUser);
    }
    body();
    for (int part = earlier; part < result.total_part_count(); ++part) {
      if (result.GetTestPartResult(part).failed()) _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNeedsAnotherUser)
    GTEST_SKIP() << "no other user to give root up for";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the player's start went wrong";
}

std::set<std::string> NamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

/// Each cause at a start does what its row in the table says, as the player who owns the saves: a store that is whole
/// but cannot be used now is kept, and the start refused in the row's words; none gives way to the older backup.
TEST(Prefs, EachCauseAtAStartDoesWhatItsRow) {
  using prefs::Cause;
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void(const std::string& folder)> spoil;
    std::optional<Cause> cause;  ///< None for a store that is whole and can be used.
    const char* refused;         ///< The file named in the refusal, or "." for the folder.
    std::function<void(const std::string& folder)> undo;
    int gold;                    ///< Once undone: 20 from the store, 10 from the backup.
    std::optional<Notice> told;  ///< At the start after the undoing.
  };
  const auto chmod = [](const char* name, fs::perms perms) {
    return [=](const std::string& folder) { fs::permissions(name[0] ? folder + "/" + name : folder, perms); };
  };
  const auto leave = [](const char* name, const char* bytes, fs::perms perms) {
    return [=](const std::string& folder) {
      files::Write(folder + "/" + name, bytes);
      fs::permissions(folder + "/" + name, perms);
    };
  };
  const auto damage = [](const std::string& folder) { files::Write(folder + "/prefs.db", "no database at all"); };
  const auto remove = [](const std::string& folder) { fs::remove(folder + "/prefs.db"); };
  const auto nothing = [](const std::string&) {};
  const fs::perms usual = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms folderUsual = fs::perms::owner_all;
  const std::vector<Case> cases{
      {"closed store", chmod("prefs.db", fs::perms::none), Cause::kUnreadable, "prefs.db", chmod("prefs.db", usual), 20,
       std::nullopt},
      {"read-only store", chmod("prefs.db", fs::perms::owner_read), Cause::kFileReadOnly, "prefs.db",
       chmod("prefs.db", usual), 20, std::nullopt},
      {"closed folder", chmod("", fs::perms::none), Cause::kUnreadable, ".", chmod("", folderUsual), 20, std::nullopt},
      {"read-only folder", chmod("", fs::perms::owner_read | fs::perms::owner_exec), Cause::kReadOnly, ".",
       chmod("", folderUsual), 20, std::nullopt},
      {"damaged store, closed backup",
       [&](const std::string& folder) {
         damage(folder);
         chmod("prefs.backup.db", fs::perms::none)(folder);
       },
       Cause::kUnreadable, "prefs.backup.db", chmod("prefs.backup.db", usual), 10, Notice::BackupRestored},
      {"missing store, closed backup",
       [&](const std::string& folder) {
         remove(folder);
         chmod("prefs.backup.db", fs::perms::none)(folder);
       },
       Cause::kUnreadable, "prefs.backup.db", chmod("prefs.backup.db", usual), 10, Notice::MissingRestored},
      {"closed journal", leave("prefs.db-wal", "", fs::perms::none), Cause::kUnreadable, "prefs.db-wal",
       chmod("prefs.db-wal", usual), 20, std::nullopt},
      {"closed rollback journal", leave("prefs.db-journal", "a journal of some other time", fs::perms::none),
       Cause::kUnreadable, "prefs.db-journal", chmod("prefs.db-journal", usual), 20, std::nullopt},
      // Left by another user: it can be read, so SQLite opens the store, and would never write it.
      {"read-only journal", leave("prefs.db-wal", "", fs::perms::owner_read | fs::perms::others_read),
       Cause::kFileReadOnly, "prefs.db-wal", chmod("prefs.db-wal", usual), 20, std::nullopt},
      {"read-only shared memory", leave("prefs.db-shm", "", fs::perms::owner_read | fs::perms::others_read),
       Cause::kFileReadOnly, "prefs.db-shm", chmod("prefs.db-shm", usual), 20, std::nullopt},
      {"damaged store, read-only folder",
       [&](const std::string& folder) {
         damage(folder);
         chmod("", fs::perms::owner_read | fs::perms::owner_exec)(folder);
       },
       Cause::kReadOnly, ".", chmod("", folderUsual), 10, Notice::BackupRestored},
      {"missing store, read-only folder",
       [&](const std::string& folder) {
         remove(folder);
         chmod("", fs::perms::owner_read | fs::perms::owner_exec)(folder);
       },
       Cause::kReadOnly, ".", chmod("", folderUsual), 10, Notice::MissingRestored},
      {"damaged store", damage, Cause::kDamaged, nullptr, nothing, 10, std::nullopt},
      {"missing store", remove, Cause::kMissing, nullptr, nothing, 10, std::nullopt},
      {"whole store, closed backup", chmod("prefs.backup.db", fs::perms::none), std::nullopt, nullptr, nothing, 20,
       std::nullopt},
      {"whole store, a folder in the backup's place",
       [](const std::string& folder) {
         fs::remove(folder + "/prefs.backup.db");
         fs::create_directory(folder + "/prefs.backup.db");
       },
       std::nullopt, nullptr, nothing, 20, std::nullopt},
  };
  for (std::size_t index = 0; index < cases.size(); ++index) {
    const Case& trial = cases[index];
    SCOPED_TRACE(trial.what);
    const std::string folder = PathOf(fmt::format("saves{}", index));
    fs::create_directory(folder);
    for (const int gold : {10, 20}) {
      prefs::Open(folder);
      prefs::SetInt("gold", gold);
    }
    prefs::Close();
    trial.spoil(folder);
    const std::set<std::string> before = NamesIn(folder);
    AsAPlayer(folder, [&] {
      const std::optional<Notice> told = trial.cause ? prefs::RowOf(*trial.cause).restored : std::nullopt;
      if (trial.refused) {
        const prefs::CauseRow& row = prefs::RowOf(*trial.cause);
        ASSERT_EQ(row.atStart, prefs::AtStart::kKeepAndRefuse);
        try {
          prefs::Open(folder);
          ADD_FAILURE() << "the start went on";
        } catch (const std::runtime_error& error) {
          const std::string place = trial.refused == std::string_view(".") ? folder : folder + "/" + trial.refused;
          EXPECT_EQ(error.what(), prefs::RefusalOf(*trial.cause, place));
        }
        return;
      }
      prefs::Open(folder);
      EXPECT_EQ(prefs::GetInt("gold"), trial.gold);
      EXPECT_EQ(prefs::TakeNotice(), told);
      if (told) prefs::Seen(*told);
      prefs::Close();
    });
    if (trial.refused) {
      EXPECT_EQ(NamesIn(folder), before) << "a refused start moved a file";
    }
    EXPECT_FALSE(fs::exists(folder + "/prefs.backup.db.draft")) << "a draft of the backup was left behind";
    // Once the player has mended what the refusal asked, the store is as it was.
    trial.undo(folder);
    prefs::Open(folder);
    EXPECT_EQ(prefs::GetInt("gold"), trial.gold);
    EXPECT_EQ(prefs::TakeNotice(), trial.told);
    EXPECT_FALSE(prefs::TakeNotice());
    prefs::Close();
  }
}

using testing_support::OtherProgram;

// A store that another program holds can be read, and not written: a start keeps it and is refused in the words of its
// own cause, and a save waits, told, until the program lets go.
TEST(Prefs, AStoreHeldByAnotherProgramIsKeptRefusedAtAStartAndWaitedFor) {
  PlayTwice();
  const std::string path = PathOf("prefs.db");
  {
    OtherProgram other(path);
    const std::set<std::string> before = NamesIn(data_folder::Path());
    try {
      Restart();
      ADD_FAILURE() << "the start went on";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kHeld, path));
    }
    EXPECT_EQ(NamesIn(data_folder::Path()), before) << "a refused start moved a file";
  }
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 20);
  EXPECT_FALSE(prefs::TakeNotice());

  OtherProgram other(path);
  prefs::SetInt("gold", 30);
  Scene::RunFor(1.1f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::StoreHeld);
  EXPECT_FALSE(prefs::TakeNotice()) << "told more than once";
  EXPECT_TRUE(prefs::IsWriteFailure(Notice::StoreHeld)) << "its banner would go while saving still waits";
  other.LetGo();
  Scene::RunFor(1.1f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 30);
  prefs::Close();
}

// While the game plays, a failure is told as the cause of the file or folder that it concerns: a journal or a store
// that may not be written is no read-only folder.
TEST(StoreCauses, AFailureWhileWritingIsToldByWhatItConcerns) {
  using prefs::Cause;
  namespace fs = std::filesystem;
  const std::string folder = PathOf("written");
  fs::create_directory(folder);
  prefs::Open(folder);
  prefs::SetInt("gold", 10);
  prefs::Close();
  const std::string path = folder + "/prefs.db";
  AsAPlayer(folder, [&] {
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Case {
      const char* what;
      const char* file;  ///< Made read-only, or closed to the player; "." for the folder.
      fs::perms perms;
      int code, error;
      Cause cause;
    };
    for (const Case& trial : {
             Case{"journal of another user", "prefs.db-wal", readable, SQLITE_READONLY, 0, Cause::kFileReadOnly},
             Case{"shared memory of another user", "prefs.db-shm", readable, SQLITE_READONLY_CANTINIT, 0,
                  Cause::kFileReadOnly},
             Case{"read-only store", "prefs.db", readable, SQLITE_READONLY, 0, Cause::kFileReadOnly},
             Case{"read-only folder", ".", readable | fs::perms::owner_exec, SQLITE_CANTOPEN, EACCES, Cause::kReadOnly},
             Case{"closed rollback journal", "prefs.db-journal", fs::perms::none, SQLITE_CANTOPEN, EACCES,
                  Cause::kUnreadable},
             Case{"held by another program", "prefs.db", fs::perms::owner_read | fs::perms::owner_write, SQLITE_BUSY, 0,
                  Cause::kHeld},
         }) {
      SCOPED_TRACE(trial.what);
      const std::string file = trial.file == std::string_view(".") ? folder : folder + "/" + trial.file;
      if (!fs::exists(file)) files::Write(file, "");
      const fs::perms usual = fs::status(file).permissions();
      fs::permissions(file, trial.perms);
      EXPECT_EQ(prefs::CauseOfFailure(trial.code, trial.error, path), trial.cause);
      fs::permissions(file, usual);
    }
    // The store made read-only under a game that still writes through it: told as itself, not as its folder.
    prefs::Open(folder);
    fs::permissions(path, readable);
    prefs::SetInt("gold", 11);
    Scene::RunFor(1.1f);
    EXPECT_EQ(prefs::TakeNotice(), Notice::FileReadOnly);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    Scene::RunFor(1.1f);
    EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
    prefs::Close();
  });
}

TEST(Prefs, AStartOnAFolderThatIsGoneIsRefused) {
  const std::string folder = PathOf("never_made");
  try {
    prefs::Open(folder);
    ADD_FAILURE() << "the start went on";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kFolderRemoved, folder));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

// A store gone missing beside a backup that no longer reads is no first start: the player hears of it, and the backup's
// bytes outlive the backups of the starts that follow.
TEST(Prefs, AMissingStoreBesideADamagedBackupIsToldAndTheBackupKept) {
  for (const std::string damaged : {"nor is this a database", ""}) {
    PlayTwice();
    std::filesystem::remove(PathOf("prefs.db"));
    std::filesystem::remove(PathOf("prefs.backup-1.db"));  // no generation of the backup reads
    files::Write(PathOf("prefs.backup.db"), damaged);
    Restart();
    EXPECT_EQ(prefs::TakeNotice(), Notice::MissingAfresh) << damaged;
    prefs::Seen(Notice::MissingAfresh);
    prefs::SetInt("gold", 1);
    Restart();
    EXPECT_EQ(prefs::GetInt("gold"), 1);
    EXPECT_FALSE(prefs::TakeNotice());
    ASSERT_TRUE(files::Exists(PathOf("prefs.db.damaged-1")));
    if (!damaged.empty()) {
      EXPECT_EQ(files::Read(PathOf("prefs.db.damaged-1")), damaged);
    }
    prefs::Close();
    std::filesystem::remove(PathOf("prefs.db.damaged-1"));
  }
}

/// The gold that the file at `path` holds, as a backup is read; none when it does not read.
std::optional<int> GoldIn(const std::string& path) {
  try {
    const prefs::Entries entries = prefs::PrefsFile(path, prefs::PrefsFile::Access::kReadOnly).ReadAll();
    const auto gold = entries.find("gold");
    if (gold != entries.end()) return std::get<int>(gold->second);
  } catch (const prefs::StoreError&) {
  }
  return std::nullopt;
}

/// Runs the statements on the SQLite file at `path`, as another program would.
void Sql(const std::string& path, const char* statements) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

int Pragma(const std::string& path, const char* pragma) {
  sqlite3* database = nullptr;
  sqlite3_stmt* statement = nullptr;
  int value = -1;
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(database, fmt::format("PRAGMA {}", pragma).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    value = sqlite3_column_int(statement, 0);
  }
  sqlite3_finalize(statement);
  sqlite3_close(database);
  return value;
}

/// Leaves a store with 30 gold, a backup with 20 and an older generation of it with 10.
void PlayThrice() {
  for (const int gold : {10, 20, 30}) {
    Restart();
    prefs::SetInt("gold", gold);
  }
  prefs::Close();
}

/// Whatever was done to the store, the start does what it should, and the backup and its older generation still hold
/// the progress after two more starts: no single start can leave the player with nothing.
TEST(Prefs, TheBackupIsReplacedOnlyByAStoreAtLeastAsGood) {
  using prefs::Cause;
  struct Case {
    const char* what;
    std::function<void(const std::string& store)> spoil;
    std::optional<Notice> told;  ///< None: the start is refused in the row of `refused`.
    Cause refused = Cause::kOther;
  };
  const std::vector<Case> cases{
      {"emptied", [](const std::string& store) { Sql(store, "DELETE FROM prefs"); }, Notice::BackupRestored},
      {"another program's prefs table",
       [](const std::string& store) {
         std::filesystem::remove(store);
         Sql(store,
             "CREATE TABLE prefs (id INTEGER PRIMARY KEY, colour TEXT, gold INTEGER);"
             "INSERT INTO prefs (colour, gold) VALUES ('red', 3)");
       },
       Notice::MissingRestored},
      {"another program's tables",
       [](const std::string& store) {
         std::filesystem::remove(store);
         Sql(store, "CREATE TABLE notes (line TEXT); INSERT INTO notes VALUES ('gold')");
       },
       Notice::MissingRestored},
      {"another program's mark", [](const std::string& store) { Sql(store, "PRAGMA application_id = 7"); },
       Notice::MissingRestored},
      {"ours, out of shape", [](const std::string& store) { Sql(store, "CREATE INDEX ordered ON prefs (value)"); },
       Notice::BackupRestored},
      {"a newer format",
       [](const std::string& store) {
         Sql(store, fmt::format("PRAGMA user_version = {}", prefs::kFormat + 1).c_str());
       },
       std::nullopt, Cause::kNewer},
  };
  for (const Case& trial : cases) {
    SCOPED_TRACE(trial.what);
    PlayThrice();
    const std::string store = PathOf("prefs.db");
    trial.spoil(store);
    const std::string spoilt = files::Read(store);
    if (!trial.told) {
      try {
        Restart();
        ADD_FAILURE() << "the start went on";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), prefs::RefusalOf(trial.refused, store));
      }
      EXPECT_EQ(files::Read(store), spoilt) << "the store was written into";
      EXPECT_FALSE(files::Exists(PathOf("prefs.db.damaged-1")));
    } else {
      Restart();
      EXPECT_EQ(prefs::GetInt("gold"), 30 - 10) << "the backup did not come back";
      EXPECT_EQ(prefs::TakeNotice(), trial.told);
      EXPECT_FALSE(prefs::TakeNotice());
      EXPECT_EQ(files::Read(PathOf("prefs.db.damaged-1")), spoilt) << "the spoilt store was not kept";
      prefs::Seen(*trial.told);
      prefs::SetInt("gem", 1);  // and saving works again
    }
    for (int start = 0; start < 2; ++start) {
      if (!trial.told) {
        EXPECT_THROW(Restart(), std::runtime_error);
      } else {
        Restart();
        EXPECT_EQ(prefs::GetInt("gem"), 1);
      }
      EXPECT_EQ(GoldIn(PathOf("prefs.backup.db")), 20) << "start " << start;
      EXPECT_EQ(GoldIn(PathOf("prefs.backup-1.db")), trial.told ? 20 : 10) << "start " << start;
    }
    prefs::Close();
    std::filesystem::remove_all(data_folder::Path());
    std::filesystem::create_directory(data_folder::Path());
  }
}

// A store that has lost every entry beside a backup that cannot be read now, for a cause that refuses, may have lost
// what the backup holds: the start is refused as the backup's cause says, rather than begun afresh in silence, and no
// later start makes the empty store the backup.
TEST(Prefs, AnEmptiedStoreBesideABackupThatCannotBeReadNowIsRefused) {
  PlayThrice();
  const std::string store = PathOf("prefs.db"), backup = PathOf("prefs.backup.db");
  Sql(store, "DELETE FROM prefs");
  Sql(backup, fmt::format("PRAGMA user_version = {}", prefs::kFormat + 1).c_str());
  const std::string emptied = files::Read(store), newer = files::Read(backup);
  for (int start = 0; start < 2; ++start) {
    try {
      Restart();
      ADD_FAILURE() << "begun afresh";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kNewer, backup));
    }
    EXPECT_EQ(files::Read(store), emptied);
    EXPECT_EQ(files::Read(backup), newer);
    EXPECT_EQ(GoldIn(PathOf("prefs.backup-1.db")), 10);
  }
  prefs::Close();
  std::filesystem::remove_all(data_folder::Path());
  std::filesystem::create_directory(data_folder::Path());
}

// A store of earlier builds says neither whose nor of which format it is: known by its table, it is marked.
TEST(Prefs, AStoreOfEarlierBuildsIsKnownByItsTableAndMarked) {
  const std::string store = PathOf("prefs.db");
  Sql(store, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID; INSERT INTO prefs VALUES ('gold', 10)");
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 10);
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Close();
  for (const std::string& file : {store, PathOf("prefs.backup.db")}) {
    EXPECT_EQ(Pragma(file, "application_id"), prefs::kApplicationId) << file;
    EXPECT_EQ(Pragma(file, "user_version"), prefs::kFormat) << file;
  }
}

TEST(Prefs, TheOlderGenerationOfTheBackupIsKeptAndRestored) {
  PlayThrice();
  // A backup that does not read is replaced, but the older generation is not given up for it.
  files::Write(PathOf("prefs.backup.db"), "no database at all");
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 30);
  prefs::Close();
  EXPECT_EQ(GoldIn(PathOf("prefs.backup.db")), 30);
  EXPECT_EQ(GoldIn(PathOf("prefs.backup-1.db")), 10);
  // With both the store and the newer backup damaged, the older comes back.
  files::Write(PathOf("prefs.db"), "no database at all");
  files::Write(PathOf("prefs.backup.db"), "nor is this one");
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 10);
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  prefs::Seen(Notice::BackupRestored);
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(prefs::GetInt("gold"), 10);
    EXPECT_FALSE(prefs::TakeNotice());
  }
  prefs::Close();
  EXPECT_EQ(GoldIn(PathOf("prefs.backup.db")), 10);
  EXPECT_EQ(GoldIn(PathOf("prefs.backup-1.db")), 10);
}

// Declared once, as the program's owners declare theirs, however often the tests run.
const bool kFormsDeclared =
    prefs::Declare("test_bought", prefs::Flag()) && prefs::Declare("test_level", prefs::WholeNumber()) &&
    prefs::Declare("test_share", prefs::Fraction()) &&
    prefs::Declare("test_dates", prefs::Text([](std::string_view text) { return text.find(',') != text.npos; })) &&
    prefs::DeclarePrefix("test_seen_", prefs::Flag()) && prefs::Declare("test_rank", prefs::WholeNumber()) &&
    prefs::Declare("test_rank_of_the_whole_long_season", prefs::WholeNumber()) &&
    prefs::Declare("test_migrated", prefs::Flag());

// Each entry's owner declares its form; one that no longer reads in it must not change in silence.
TEST(Prefs, AnEntryNotInItsDeclaredFormComesBackFromTheBackup) {
  const prefs::Entries good{
      {"test_bought", 1}, {"test_level", 4}, {"test_share", 0.5f}, {"test_dates", "1,2"}, {"test_seen_a", 1}};
  const std::vector<prefs::Entries> spoiled{{{"test_bought", "abc"},
                                             {"test_level", "1e999"},
                                             {"test_share", "half"},
                                             {"test_dates", "x"},
                                             {"test_seen_a", 0.5f}},
                                            {{"test_bought", 2},
                                             {"test_level", 0.5f},
                                             {"test_share", std::numeric_limits<float>::quiet_NaN()},
                                             {"test_dates", 12},
                                             {"test_seen_a", "\x01{<"}}};
  for (const prefs::Entries& damage : spoiled) {
    Restart();
    for (const auto& [key, value] : good) std::visit([&](const auto& held) { Write(key, held); }, value);
    Restart();  // its backup holds them
    for (const auto& [key, value] : damage) std::visit([&](const auto& held) { Write(key, held); }, value);
    Restart();
    EXPECT_EQ(prefs::GetInt("test_bought"), 1);
    EXPECT_EQ(prefs::GetInt("test_level"), 4);
    EXPECT_EQ(prefs::GetFloat("test_share"), 0.5f);
    EXPECT_EQ(prefs::GetString("test_dates"), "1,2");
    EXPECT_EQ(prefs::GetInt("test_seen_a"), 1);
    EXPECT_EQ(prefs::TakeNotice(), Notice::EntryRestored);
    EXPECT_FALSE(prefs::TakeNotice());
    EXPECT_EQ(prefs::GetString("test_bought.broken"), prefs::TextOf(damage.at("test_bought")));
    EXPECT_TRUE(prefs::HasKey("test_seen_a.broken"));
  }
  // Without a good copy in the backup, it starts again, and the player is told that too.
  prefs::SetString("test_rank", "1e999");
  EXPECT_EQ(prefs::GetInt("test_rank", 7), 7);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryReset);
  EXPECT_EQ(prefs::GetString("test_rank.broken"), "1e999");
  prefs::Close();
}

// Two owners of one entry would each take it for theirs, and one form would hold in silence; the first stays.
TEST(Prefs, AFormDeclaredTwiceIsAFault) {
  static int pass = 0;  // the forms outlive a repeated run
  const std::string key = fmt::format("test_twice_{}", ++pass), prefix = key + "_seen_";
  prefs::Declare(key, prefs::WholeNumber());
  EXPECT_THROW(prefs::Declare(key, prefs::AnyText()), std::logic_error);
  EXPECT_THROW(prefs::DeclareEach({"test_once_" + key, key}, prefs::Flag()), std::logic_error);
  EXPECT_EQ(prefs::FormOf(key)->kind, prefs::Form::Kind::kWholeNumber);
  prefs::DeclarePrefix(prefix, prefs::Flag());
  EXPECT_THROW(prefs::DeclarePrefix(prefix, prefs::AnyText()), std::logic_error);
  EXPECT_EQ(prefs::FormOf(prefix + "a")->kind, prefs::Form::Kind::kWholeNumber);
  const auto ending = [key](const char* end) {
    return [suffix = key + end](std::string_view name) { return name.ends_with(suffix); };
  };
  prefs::DeclareMatching(ending("_rank"), prefs::WholeNumber(), "a_" + key + "_rank");
  EXPECT_THROW(prefs::DeclareMatching(ending("_rank"), prefs::AnyText(), "b_" + key + "_rank"), std::logic_error);
  EXPECT_NO_THROW(prefs::DeclareMatching(ending("_name"), prefs::AnyText(), "a_" + key + "_name"));
  EXPECT_EQ(prefs::FormOf("c_" + key + "_rank")->kind, prefs::Form::Kind::kWholeNumber);
}

// A name longer than a text keeps inside itself is freed with its entry; what starts again must still leave the disk.
TEST(Prefs, ADamagedEntryThatStartsAgainIsGoneFromTheDiskToo) {
  const std::string key = "test_rank_of_the_whole_long_season";
  Restart();
  prefs::SetString(key, "1e999");
  Restart();
  EXPECT_EQ(prefs::GetInt(key, 7), 7);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryReset);
  prefs::Seen(Notice::EntryReset);
  Restart();
  EXPECT_FALSE(prefs::HasKey(key));
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Close();
}

TEST(Prefs, AStartThatNeverReadsADamagedEntryKeepsItsGoodCopyInTheBackup) {
  Restart();
  prefs::SetInt("test_migrated", 1);
  Restart();
  prefs::SetString("test_migrated", "1e999");
  for (int start = 0; start < 2; ++start) Restart();
  EXPECT_EQ(prefs::GetInt("test_migrated"), 1);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryRestored);
  prefs::Close();
}

// The backup takes the last backup's copy of an entry out of its form, or leaves the entry out: never the value.
TEST(Prefs, AnEntryOutOfItsFormNeverReachesTheBackup) {
  Restart();
  prefs::SetInt("test_level", 4);
  Restart();
  prefs::SetString("test_level", "1e999");
  prefs::SetString("test_rank", "1e999");  // with no copy in the backup
  prefs::SetInt("gold", 5);
  Restart();
  prefs::Close();
  const prefs::Entries backup =
      prefs::PrefsFile(PathOf("prefs.backup.db"), prefs::PrefsFile::Access::kReadOnly).ReadAll();
  EXPECT_EQ(backup.at("test_level"), prefs::Value(4));
  EXPECT_FALSE(backup.contains("test_rank"));
  EXPECT_EQ(backup.at("gold"), prefs::Value(5));
}

TEST(Prefs, AWiderNumberThanAnyEntryIsKeptWholeAsText) {
  Restart();
  prefs::Close();
  {
    prefs::PrefsFile file(PathOf("prefs.db"));
    file.Write({{"wide", "9223372036854775807"}}, {"wide"});
  }
  // SQLite keeps a text of digits as written; only a number that was stored as one is wider than an int.
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(PathOf("prefs.db").c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database, "UPDATE prefs SET value = 9223372036854775807", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(database);
  Restart();
  EXPECT_EQ(prefs::GetInt("wide", 3), 3);
  EXPECT_EQ(prefs::GetString("wide"), "9223372036854775807");
  prefs::Close();
}

TEST(Prefs, AFailedWriteIsKeptReportedOnceAndRetried) {
  Restart();
  files::Write(PathOf("other"), "old");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit fullDisk{0, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  prefs::SetInt("gold", 5);
  Scene::RunFor(3);
  EXPECT_THROW(files::Write(PathOf("other"), "new"), std::runtime_error);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(files::Read(PathOf("other")), "old");
  EXPECT_EQ(prefs::GetInt("gold"), 5);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteFailed);
  EXPECT_FALSE(prefs::TakeNotice());

  Scene::RunFor(1.1f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 5);
}

constexpr int kNeedsRoot = 77;

/// Runs `body` in a child process that sees a small disk of its own at `disk`, so that no mount outlives the test.
/// Skips the test where a disk cannot be mounted (it needs root).
template <class Body>
void OnADiskOfItsOwn(const std::string& disk, const char* size, Body body) {
  std::filesystem::create_directory(disk);
  const pid_t child = fork();
  if (child == 0) {
    const std::string options = fmt::format("size={}", size);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("quillmar", disk.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      _exit(kNeedsRoot);
    }
    body();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kNeedsRoot) GTEST_SKIP() << "a disk of its own needs root";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

/// Writes to the disk until it is full.
void FillUp(const std::string& disk) {
  std::FILE* filler = std::fopen((disk + "/filler").c_str(), "wb");
  const std::string block(4096, 'x');
  while (std::fwrite(block.data(), block.size(), 1, filler) == 1 && std::fflush(filler) == 0) {
  }
  std::fclose(filler);
}

/// Two starts, with 10 gold and then 20 and enough besides that a copy of the backup takes room on a small disk; then
/// the store is damaged. Gives the store's path.
std::string DamagedBesideALargeBackup(const std::string& disk) {
  for (const int gold : {10, 20}) {
    prefs::Open(disk);
    prefs::SetInt("gold", gold);
    for (int note = 0; note < 400; ++note) prefs::SetString(fmt::format("note{}", note), std::string(1000, 'n'));
  }
  prefs::Close();
  const std::string store = disk + "/prefs.db";
  files::Write(store, "no database at all");
  return store;
}

/// The files in the folder, but for the notices, which a start may write in place.
std::set<std::string> NamesButTheNotices(const std::string& folder) {
  std::set<std::string> names = NamesIn(folder);
  names.erase("prefs.notices");
  return names;
}

/// Saves 1 gold on the disk, fills it up, and plays on up to `lastGold`, with notes that a full disk has no room for.
void PlayWhileTheDiskFills(const std::string& disk, int lastGold) {
  prefs::Open(disk);
  prefs::SetInt("gold", 1);
  Scene::RunFrame();
  FillUp(disk);
  for (int gold = 2; gold <= lastGold; ++gold) {
    prefs::SetString(fmt::format("note{}", gold), std::string(1000, 'n'));
    prefs::SetInt("gold", gold);
    Scene::RunFrame();
  }
}

TEST(Prefs, AFullDiskIsSaidInItsOwnWordsAndLosesNothing) {
  const std::string disk = PathOf("small_disk");
  OnADiskOfItsOwn(disk, "1m", [&] {
    PlayWhileTheDiskFills(disk, 99);
    EXPECT_EQ(prefs::TakeNotice(), Notice::DiskFull);
    EXPECT_FALSE(prefs::TakeNotice());
    std::filesystem::remove(disk + "/filler");
    Scene::RunFor(1.1f);
    EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
    prefs::Open(disk);
    EXPECT_EQ(prefs::GetInt("gold"), 99);
    EXPECT_EQ(prefs::GetString("note2").size(), 1000u);
    prefs::Close();
  });
}

// The game is left while a full disk takes nothing: what was lost is told at the next start, although the disk has no
// room for a new file even then.
TEST(Prefs, LeavingWhatAFullDiskCannotTakeIsToldAtTheNextStart) {
  const std::string disk = PathOf("full_on_leaving");
  OnADiskOfItsOwn(disk, "1m", [&] {
    PlayWhileTheDiskFills(disk, 49);
    ASSERT_TRUE(prefs::Unsaved());
    EXPECT_EQ(prefs::SavingTrouble(), Notice::DiskFull);
    EXPECT_FALSE(prefs::Save());
    prefs::LeaveUnsaved();
    prefs::Close();
    prefs::Open(disk);  // still full
    EXPECT_EQ(prefs::GetInt("gold"), 1);
    EXPECT_EQ(prefs::TakeNotice(), Notice::LeftUnsaved);
    prefs::Close();
  });
}

// Leaving while another program holds the store: when it lets go before the game has closed, the last save takes
// everything and nothing is said of a loss; otherwise the next start tells what was lost.
TEST(Prefs, LeavingWhileAnotherProgramHoldsTheStore) {
  for (const bool letGoBeforeClosing : {false, true}) {
    SCOPED_TRACE(letGoBeforeClosing ? "let go before closing" : "held through the close");
    PlayTwice();
    Restart();
    std::optional<OtherProgram> writer(std::in_place, PathOf("prefs.db"));
    prefs::SetInt("gold", 30);
    Scene::RunFrame();
    ASSERT_TRUE(prefs::Unsaved());
    EXPECT_TRUE(prefs::SavingTrouble());
    EXPECT_FALSE(prefs::Save());
    prefs::LeaveUnsaved();
    if (letGoBeforeClosing) writer.reset();
    prefs::Close();
    writer.reset();
    Restart();
    EXPECT_EQ(prefs::GetInt("gold"), letGoBeforeClosing ? 30 : 20);
    while (const std::optional<Notice> notice = prefs::TakeNotice()) {
      EXPECT_TRUE(!letGoBeforeClosing && notice == Notice::LeftUnsaved) << EnumName(*notice);
      prefs::Seen(*notice);
    }
    prefs::Close();
    files::Remove(PathOf("prefs.db"));
    files::Remove(PathOf("prefs.backup.db"));
    files::Remove(PathOf("prefs.backup-1.db"));
  }
}

// A damaged store beside its backup on a disk with no room for a copy of the backup, whether or not an empty store
// would fit: the start is refused in the words of a full disk, with every file as it was and nothing told, and once
// there is room the backup comes back. Beginning afresh there would tell of no good backup, and the next start would
// make the empty store the backup.
TEST(Prefs, ARestoringStartOnAFullDiskIsRefusedInItsWords) {
  constexpr std::uintmax_t kRoomForAnEmptyStore = 128 * 1024;
  for (const bool roomForAnEmptyStore : {false, true}) {
    SCOPED_TRACE(roomForAnEmptyStore ? "room for an empty store" : "no room at all");
    const std::string disk = PathOf(fmt::format("full_disk_restoring_{}", roomForAnEmptyStore));
    OnADiskOfItsOwn(disk, "8m", [&] {
      const std::string store = DamagedBesideALargeBackup(disk);
      FillUp(disk);
      if (roomForAnEmptyStore) {
        const std::string filler = disk + "/filler";
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - kRoomForAnEmptyStore);
      }
      const std::set<std::string> before = NamesButTheNotices(disk);
      try {
        prefs::Open(disk);
        ADD_FAILURE() << "opened on a full disk";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kDiskFull, store));
      }
      EXPECT_EQ(files::Read(store), "no database at all");
      EXPECT_EQ(NamesButTheNotices(disk), before);
      std::filesystem::remove(disk + "/filler");
      prefs::Open(disk);
      EXPECT_EQ(prefs::GetInt("gold"), 10);
      EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
      EXPECT_FALSE(prefs::TakeNotice());
      prefs::Seen(Notice::BackupRestored);
      for (int start = 0; start < 2; ++start) {
        prefs::Open(disk);
        EXPECT_EQ(prefs::GetInt("gold"), 10);
        EXPECT_FALSE(prefs::TakeNotice());
      }
      prefs::Close();
      EXPECT_EQ(GoldIn(disk + "/prefs.backup.db"), 10);
      EXPECT_EQ(GoldIn(disk + "/prefs.backup-1.db"), 10);
    });
  }
}

// Room for a copy of the backup, but not for what SQLite makes beside it as it opens it: the copy must not be taken
// for damaged, set aside and the start begun afresh. The start is refused as the disk is full, with every file as it
// was, and the backup comes back once there is room.
TEST(Prefs, ARestoredCopyThatCannotBeOpenedOnAFullDiskIsUndone) {
  for (const std::uintmax_t room : {4096u, 8192u, 16384u}) {
    SCOPED_TRACE(room);
    const std::string disk = PathOf(fmt::format("full_disk_opening_{}", room));
    OnADiskOfItsOwn(disk, "8m", [&] {
      const std::string store = DamagedBesideALargeBackup(disk);
      FillUp(disk);
      const std::string filler = disk + "/filler";
      const std::uintmax_t copy = std::filesystem::file_size(disk + "/prefs.backup.db");
      std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - copy - room);
      const std::set<std::string> before = NamesButTheNotices(disk);
      try {
        prefs::Open(disk);
        ADD_FAILURE() << "opened on a full disk: " << EnumName(prefs::TakeNotice().value_or(Notice::WriteFailed));
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kDiskFull, store));
      }
      prefs::Close();
      EXPECT_EQ(files::Read(store), "no database at all");
      EXPECT_EQ(NamesButTheNotices(disk), before);
      std::filesystem::remove(filler);
      prefs::Open(disk);
      EXPECT_EQ(prefs::GetInt("gold"), 10);
      EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
      EXPECT_FALSE(prefs::TakeNotice());
      prefs::Close();
    });
  }
}

// The first start, on a disk with no room for a new store, is refused in the row's words, as any other start is.
TEST(Prefs, AFirstStartOnAFullDiskIsRefusedInItsWords) {
  const std::string disk = PathOf("full_at_first_start");
  OnADiskOfItsOwn(disk, "1m", [&] {
    FillUp(disk);
    try {
      prefs::Open(disk);
      ADD_FAILURE() << "opened on a full disk";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kDiskFull, disk + "/prefs.db"));
    }
    prefs::Close();
  });
}

/// A folder inside the test's own whose path is `length` characters long.
std::string FolderOfLength(std::size_t length) {
  constexpr std::size_t kLongestName = 200;
  std::string folder = data_folder::Path();
  while (folder.size() < length) folder += "/" + std::string(std::min(kLongestName, length - folder.size() - 1), 'd');
  folder.resize(length);
  std::filesystem::create_directories(folder);
  return folder;
}

// SQLite takes paths of some 500 characters; the system takes several thousand, and so must the saves and their backup.
TEST(Prefs, ALongFolderPathKeepsItsSavesAndTheirBackup) {
  for (const std::size_t length : {480, 490, 500, 1000, 4000}) {
    SCOPED_TRACE(length);
    const std::string folder = FolderOfLength(length);
    for (const int gold : {10, 20, 30}) {
      prefs::Open(folder);
      prefs::SetInt("gold", gold);
    }
    prefs::Close();
    EXPECT_EQ(GoldIn(folder + "/prefs.backup.db"), 20);
    EXPECT_EQ(GoldIn(folder + "/prefs.backup-1.db"), 10);
    files::Write(folder + "/prefs.db", "no database at all");
    prefs::Open(folder);
    EXPECT_EQ(prefs::GetInt("gold"), 20);
    EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
    prefs::Close();
  }
  // Past what the system takes for a file in it, a folder is refused in its own words.
  const std::string folder = FolderOfLength(PATH_MAX - 16);
  try {
    prefs::Open(folder);
    ADD_FAILURE() << "the start went on";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kTooLong, folder + "/prefs.db"));
  }
}

// A start on a full disk cannot open the store, which is whole all the same: it must stay the store, not give way to
// the older backup once there is room again.
TEST(Prefs, AStartOnAFullDiskKeepsTheStore) {
  const std::string disk = PathOf("full_disk");
  OnADiskOfItsOwn(disk, "256k", [&] {
    for (const int gold : {10, 20}) {
      prefs::Open(disk);
      prefs::SetInt("gold", gold);
    }
    prefs::Close();
    FillUp(disk);
    try {
      prefs::Open(disk);
      ADD_FAILURE() << "opened on a full disk";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kDiskFull, disk + "/prefs.db"));
    }
    EXPECT_FALSE(files::Exists(disk + "/prefs.db.damaged-1"));
    std::filesystem::remove(disk + "/filler");
    prefs::Open(disk);
    EXPECT_EQ(prefs::GetInt("gold"), 20);
    EXPECT_FALSE(prefs::TakeNotice());
    prefs::Close();
  });
}

TEST(Prefs, AStoreWhoseFolderIsRemovedIsSaidToBeAndWrittenAnew) {
  const std::string folder = PathOf("removed");
  std::filesystem::create_directory(folder);
  prefs::Open(folder);
  prefs::SetInt("gold", 10);
  Scene::RunFrame();
  std::filesystem::remove_all(folder);
  Scene::RunFor(1.1f);  // noticed even while nothing changes
  EXPECT_EQ(prefs::TakeNotice(), Notice::StoreRemoved);
  prefs::SetInt("gem", 3);
  Scene::RunFor(1.1f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
  prefs::Open(folder);
  EXPECT_EQ(prefs::All(), (prefs::Entries{{"gem", 3}, {"gold", 10}}));
  prefs::Close();
}

// The game closes before it has looked again, with nothing changed since the last save: the removed store is written
// anew all the same, and the progress is there at the next start.
TEST(Prefs, AStoreRemovedJustBeforeTheGameClosesIsWrittenAnew) {
  for (const bool folderToo : {false, true}) {
    SCOPED_TRACE(folderToo ? "the folder" : "the store");
    const std::string folder = PathOf("removed_on_closing");
    std::filesystem::create_directory(folder);
    prefs::Open(folder);
    prefs::SetInt("gold", 10);
    Scene::RunFrame();
    if (folderToo) {
      std::filesystem::remove_all(folder);
    } else {
      std::filesystem::remove(folder + "/prefs.db");
    }
    prefs::Close();
    prefs::Open(folder);
    EXPECT_EQ(prefs::GetInt("gold"), 10);
    prefs::Close();
    std::filesystem::remove_all(folder);
  }
}

// The lock is on the folder itself, so a folder made anew after it was removed must be held again.
TEST(DataFolder, ASecondCopyIsRefusedOnAFolderMadeAnew) {
  const std::string folder = PathOf("saves/again");
  data_folder::Open(folder);
  prefs::Open(folder);
  prefs::SetInt("gold", 10);
  Scene::RunFrame();
  std::filesystem::remove_all(folder);
  Scene::RunFor(2.2f);  // told, then written anew
  ASSERT_TRUE(files::Exists(folder + "/prefs.db"));
  const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "a second copy could take the new folder";
  close(other);
  prefs::Close();
}

TEST(DataFolder, ASecondCopyIsRefused) {
  const std::string folder = PathOf("saves/new");
  int locked[2];
  ASSERT_EQ(pipe(locked), 0);
  const pid_t child = fork();
  if (child == 0) {
    data_folder::Open(folder);
    close(locked[1]);
    pause();
  }
  close(locked[1]);
  char byte = 0;
  ASSERT_EQ(read(locked[0], &byte, 1), 0);
  const std::string held = std::filesystem::canonical(folder);
  try {
    data_folder::Open(folder);
    ADD_FAILURE() << "a second copy opened the folder";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(error.what(), prefs::RefusalOf(prefs::Cause::kFolderTaken, held));
  }
  // No file that the first copy made can be removed to get round it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
  EXPECT_THROW(data_folder::Open(folder), std::runtime_error);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_NO_THROW(data_folder::Open(folder));
}

// The folder is refused before the store is looked at, in the words of the table's row for its cause.
TEST(DataFolder, AFolderThatMayNotBeWrittenIsRefusedInTheWordsOfItsCause) {
  namespace fs = std::filesystem;
  const std::string parent = PathOf("shut");
  fs::create_directories(parent + "/saves");
  AsAPlayer(parent, [&] {
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    struct Case {
      const char* what;
      std::string folder, locked;
      fs::perms perms;
      prefs::Cause cause;
    };
    for (const Case& trial :
         {Case{"read-only folder", parent + "/saves", parent + "/saves", readOnly, prefs::Cause::kReadOnly},
          Case{"closed folder", parent + "/saves", parent + "/saves", fs::perms::none, prefs::Cause::kUnreadable},
          Case{"not yet made, in a read-only folder", parent + "/new", parent, readOnly, prefs::Cause::kReadOnly}}) {
      SCOPED_TRACE(trial.what);
      fs::permissions(trial.locked, trial.perms);
      try {
        data_folder::Open(trial.folder);
        ADD_FAILURE() << "the folder was opened";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), prefs::RefusalOf(trial.cause, trial.folder));
      }
      fs::permissions(trial.locked, fs::perms::owner_all);
    }
  });
}

}  // namespace
}  // namespace engine
