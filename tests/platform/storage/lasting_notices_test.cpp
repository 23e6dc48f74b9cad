#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/storage/prefs_file.h"
#include "platform/text/strings.h"

namespace engine {
namespace {

using data_folder::PathOf;
using prefs::Notice;

void Restart() { prefs::Open(data_folder::Path()); }

/// Leaves a store with 20 gold and a backup with 10, and the store damaged.
void DamageAfterTwoStarts() {
  Restart();
  prefs::SetInt("gold", 10);
  Restart();
  prefs::SetInt("gold", 20);
  prefs::Close();
  files::Write(PathOf("prefs.db"), "this is no database at all");
}

/// A start that ends as a kill would, without closing anything, once it has opened the store and done `then`.
void StartAndDie(const std::function<void()>& then = [] {}) {
  const pid_t child = fork();
  if (child == 0) {
    Restart();
    then();
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the start that was killed went wrong";
}

TEST(LastingNotices, ARestoringStartKilledBeforeItsNoticeWasSeenIsToldByTheNextStarts) {
  DamageAfterTwoStarts();
  StartAndDie();
  Restart();
  EXPECT_EQ(prefs::GetInt("gold"), 10) << "the killed start restored the backup";
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  EXPECT_FALSE(prefs::TakeNotice());

  // Taken, but not on screen for its whole time: still owed.
  StartAndDie();
  Restart();
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  EXPECT_FALSE(prefs::TakeNotice());
  prefs::Seen(Notice::BackupRestored);
  Restart();
  EXPECT_FALSE(prefs::TakeNotice());
  EXPECT_EQ(Trim(files::Read(PathOf("prefs.notices"))), "") << "the file keeps its room, with nothing in it";
}

TEST(LastingNotices, ANewNoticeWaitsBehindOneOwedAndFailuresToSaveAreNotKept) {
  DamageAfterTwoStarts();
  StartAndDie();
  files::Remove(PathOf("prefs.db"));
  StartAndDie([] {
    prefs::Report(Notice::DiskFull);
    prefs::Report(Notice::EntryRestored);
    EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
    EXPECT_EQ(prefs::TakeNotice(), Notice::MissingRestored);
    prefs::Seen(Notice::MissingRestored);
  });
  Restart();
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  EXPECT_EQ(prefs::TakeNotice(), Notice::EntryRestored);
  EXPECT_FALSE(prefs::TakeNotice());
}

TEST(LastingNotices, ANoticeThatCannotBeKeptIsStillToldInThisRun) {
  DamageAfterTwoStarts();
  files::Remove(PathOf("prefs.notices"));
  std::filesystem::create_directory(PathOf("prefs.notices"));  // cannot be written as a file
  Restart();
  EXPECT_EQ(prefs::TakeNotice(), Notice::BackupRestored);
  EXPECT_FALSE(prefs::TakeNotice());
}

struct FolderLoss {
  const char* name;
  bool moved;        ///< renamed, rather than deleted
  bool anotherCopy;  ///< holds the folder made anew by that name
};

/// The files of a folder and their bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    contents.emplace(entry.path().filename(), entry.is_regular_file() ? files::Read(entry.path()) : "<folder>");
  return contents;
}

// The data folder goes from under a running copy, and another copy makes it anew under the same name: the first must
// not touch it, whatever else it goes on writing.
TEST(DataFolder, ACopyWritesNothingToAFolderThatAnotherHoldsByItsName) {
  const std::string base = data_folder::Path();
  for (const FolderLoss loss : {FolderLoss{"moved", true, true}, FolderLoss{"deleted", false, true},
                                FolderLoss{"remade-by-hand", false, false}}) {
    SCOPED_TRACE(loss.name);
    const std::string folder = fmt::format("{}/{}", base, loss.name);
    data_folder::Open(folder);
    prefs::Open(folder);
    prefs::SetInt("gold", 10);
    Scene::RunFrame();
    if (loss.moved) {
      std::filesystem::rename(folder, folder + "-moved");
    } else {
      std::filesystem::remove_all(folder);
    }
    std::filesystem::create_directory(folder);
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    std::optional<prefs::PrefsFile> theirs;
    if (loss.anotherCopy) {
      ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
      theirs.emplace(folder + "/prefs.db");
      theirs->Write({{"gem", 5}}, {"gem"});
    }
    const auto before = Contents(folder);

    prefs::Report(Notice::EntryReset);  // before the loss is noticed
    prefs::SetInt("gold", 11);
    Scene::RunFor(2.2f);  // told that it was removed, then written anew where that can be
    EXPECT_EQ(prefs::TakeNotice(), Notice::EntryReset);
    EXPECT_EQ(prefs::TakeNotice(), Notice::StoreRemoved);
    EXPECT_EQ(prefs::TakeNotice(), loss.anotherCopy ? Notice::FolderTaken : Notice::WriteRecovered);
    if (loss.anotherCopy && !loss.moved) {
      EXPECT_THROW(files::Write(PathOf("log.dat"), "a line"), std::runtime_error);
    } else {
      files::Write(PathOf("log.dat"), "a line");
    }
    prefs::Close();
    if (loss.anotherCopy) {
      EXPECT_EQ(Contents(folder), before);
      EXPECT_TRUE(files::Exists(folder + "/prefs.db-wal")) << "their journal was removed";
      theirs.reset();
      EXPECT_EQ(prefs::PrefsFile(folder + "/prefs.db").ReadAll(), (prefs::Entries{{"gem", 5}}));
      if (loss.moved) {
        EXPECT_EQ(files::Read(folder + "-moved/log.dat"), "a line");
      }
    } else {
      EXPECT_EQ(prefs::PrefsFile(folder + "/prefs.db").ReadAll(), (prefs::Entries{{"gold", 11}}));
      EXPECT_EQ(files::Read(folder + "/log.dat"), "a line");
      EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "a second copy could take the folder made anew";
    }
    close(other);
  }
}

// While the data folder is gone from its name, a file or folder made in it must not make the data folder anew where no
// copy holds it, for a second copy would start on this one's files there. It goes where the folder that this copy
// holds went, and fails when that was deleted, until the store makes the folder anew and holds it.
TEST(DataFolder, NothingButTheStoreMakesTheDataFolderAnew) {
  const std::string base = data_folder::Path();
  for (const bool moved : {true, false}) {
    SCOPED_TRACE(moved ? "moved" : "deleted");
    const std::string folder = fmt::format("{}/gone-{}", base, moved);
    data_folder::Open(folder);
    if (moved) {
      std::filesystem::rename(folder, folder + "-moved");
      files::CreateFolder(PathOf("caches"));
      files::Write(PathOf("caches/picture.png"), "bytes");
      EXPECT_EQ(files::Read(folder + "-moved/caches/picture.png"), "bytes");
    } else {
      std::filesystem::remove_all(folder);
      EXPECT_THROW(files::CreateFolder(PathOf("caches")), std::runtime_error);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::filesystem::create_directory(folder);  // made anew by hand: this copy holds it again
    files::CreateFolder(PathOf("caches"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/caches"));
    const int other = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0) << "a second copy could take the folder made anew";
    close(other);
  }
}

// A removed folder that cannot be made anew at the first try is tried again; nothing is said to be saved until then.
TEST(DataFolder, AFolderThatCannotBeMadeAnewAtOnceIsTriedAgain) {
  const std::string folder = PathOf("blocked");
  data_folder::Open(folder);
  prefs::Open(folder);
  prefs::SetInt("gold", 10);
  Scene::RunFrame();
  std::filesystem::remove_all(folder);
  files::Write(folder, "a file where the folder was");
  prefs::SetInt("gold", 11);
  Scene::RunFor(3.2f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::StoreRemoved);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteFailed);
  EXPECT_FALSE(prefs::TakeNotice());
  files::Remove(folder);
  Scene::RunFor(1.1f);
  EXPECT_EQ(prefs::TakeNotice(), Notice::WriteRecovered);
  EXPECT_EQ(prefs::PrefsFile(folder + "/prefs.db").ReadAll(), (prefs::Entries{{"gold", 11}}));
  prefs::Close();
}

}  // namespace
}  // namespace engine
