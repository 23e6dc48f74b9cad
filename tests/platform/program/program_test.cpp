/*
 * Checks how RunProgram turns the way a program ends into an exit status and messages. RunAsGame
 * empties the shared list, captures the error stream around the run and returns the status with
 * the captured text. Tell gathers what goes to the other outlet.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/program/command_line.h"
#include "platform/program/program.h"

namespace engine {
namespace {

std::vector<std::string> told;

void Tell(const std::string& line) { told.push_back(line); }

/// Runs the program as `quillmar`, and gives its exit status and what reached the error stream.
std::pair<int, std::string> RunAsGame(int (*program)(const std::vector<std::string>&)) {
  told.clear();
  char name[] = "/usr/games/quillmar";
  char* argv[] = {name, nullptr};
  testing::internal::CaptureStderr();
  const int status = RunProgram(1, argv, program, Tell);
  return {status, testing::internal::GetCapturedStderr()};
}

TEST(RunProgramTest, TellsARefusalToStartOnTheTerminalAndTheOtherOutletInTheSameWords) {
  const auto [status, terminal] = RunAsGame([](const std::vector<std::string>&) -> int {
    throw std::runtime_error("another copy of the game is using its saved game");
  });
  EXPECT_EQ(status, EXIT_FAILURE);
  // The terminal line is prefixed with the last part of the program's path, while the other outlet
  // gets the bare message.
  EXPECT_EQ(terminal, "quillmar: another copy of the game is using its saved game\n");
  EXPECT_THAT(told, testing::ElementsAre("another copy of the game is using its saved game"));
}

TEST(RunProgramTest, TellsNothingWhenTheProgramEndsOrOnlyShowsItsHelp) {
  // The unary plus turns both lambdas into function pointers of one type, which the braced list
  // needs. HelpShown is an exception, but still counts as success.
  for (const auto program : {+[](const std::vector<std::string>&) { return EXIT_SUCCESS; },
                             +[](const std::vector<std::string>&) -> int { throw HelpShown(); }}) {
    const auto [status, terminal] = RunAsGame(program);
    EXPECT_EQ(status, EXIT_SUCCESS);
    EXPECT_EQ(terminal, "");
    EXPECT_THAT(told, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace engine
