#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace testing_support {

/// Another program's connection to a store, in a write transaction of its own until it lets go.
class OtherProgram {
 public:
  explicit OtherProgram(const std::string& path) {
    EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  ~OtherProgram() { LetGo(); }

  void LetGo() {
    if (!database) return;
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    database = nullptr;
  }

 private:
  sqlite3* database = nullptr;
};

}  // namespace testing_support
