#include "platform/storage/prefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

using data_folder::PathOf;
using prefs::Notice;

void Restart() { prefs::Open(data_folder::Path()); }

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
  EXPECT_THROW(data_folder::Open(folder), std::runtime_error);
  // No file that the first copy made can be removed to get round it.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);
  EXPECT_THROW(data_folder::Open(folder), std::runtime_error);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_NO_THROW(data_folder::Open(folder));
}

}  // namespace
}  // namespace engine
