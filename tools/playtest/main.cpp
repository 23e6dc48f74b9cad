/*
 * Runs a script, from a file or the standard input, against a single game session. The command
 * line is parsed twice: first to learn the script's name, then again with the options from the
 * script's first line added. Lines then run in order, and the first one that throws ends the run
 * with its number and text in the message.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/program/command_line.h"
#include "platform/program/program.h"
#include "platform/text/strings.h"
#include "playtest/arguments.h"
#include "playtest/commands.h"
#include "playtest/session.h"

namespace playtest {
namespace {

/// A script's first line may give options; those on the command line win.
constexpr std::string_view kFlagsMark = "# flags:";

struct Invocation {
  explicit Invocation(const std::vector<std::string>& arguments) {
    std::string now = "2026-03-02T09:00:00Z";
    engine::CommandLine line("Plays the game from a script, with no display and faster than real time.", CommandHelp());
    line.Add("script", script, "A file of commands, or - for the standard input");
    options.app.AddTo(line);
    line.Add("--seed", options.seed, "Where chance starts");
    line.Add("--size", options.size, "The size of the screen");
    line.Add("--now", now, "Where the wall clock starts");
    line.Add("--shots", options.shotFolder, "The folder for pictures with a relative name");
    line.Parse(arguments);
    const std::optional<engine::DateTime> time = engine::DateTime::Parse(now);
    if (!time) throw Failure(fmt::format("--now: \"{}\" is not a time such as 2026-03-02T09:00:00Z", now));
    options.now = *time;
  }

  std::string script;
  Session::Options options;
};

// The script's flags go in front, so "# flags: --seed 7" with "--seed 9" on the command line
// parses as "--seed 7 --seed 9". They are split at spaces, so no value there can contain one.
std::vector<std::string> WithScriptFlags(std::vector<std::string> arguments, std::string_view firstLine) {
  if (!firstLine.starts_with(kFlagsMark)) return arguments;
  const auto flags = engine::SplitSkippingEmpty(engine::Trim(firstLine.substr(kFlagsMark.size())), " ");
  arguments.insert(arguments.begin(), flags.begin(), flags.end());
  return arguments;
}

int Run(const std::vector<std::string>& arguments) {
  const std::string name = Invocation(arguments).script;
  std::ifstream file;
  if (name != "-") file.open(name);
  std::istream& script = name == "-" ? std::cin : file;
  std::string line;
  if (!std::getline(script, line)) throw Failure(fmt::format("{}: no script to read", name));

  Session session(Invocation(WithScriptFlags(arguments, line)).options);
  for (int number = 1; script; ++number, std::getline(script, line)) {
    try {
      RunLine(session, line);
    } catch (const std::exception& error) {
      throw Failure(fmt::format("{}: line {}: {}: {}", name, number, engine::Trim(line), error.what()));
    }
  }
  // Does nothing if a command has started the game already; otherwise even a script without such a
  // command builds the scene and runs a frame.
  session.Start();
  session.Quit();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return engine::RunProgram(argc, argv, playtest::Run); }
