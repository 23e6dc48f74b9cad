/*
 * Binds a program's options to its variables through CLI11 and fills them from the arguments.
 * Options are added first, then Parse runs; the parser writes through references, so the variables
 * must live until Parse is done.
 */
#include "platform/program/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/window/window.h"

namespace engine {

CommandLine::CommandLine(const std::string& description, const std::string& footer)
    : parser(std::make_unique<CLI::App>(description)) {
  parser->footer(footer);
  // New options copy these defaults, so they are set before the first Add. Of `--seed 1 --seed 2`,
  // the 2 counts.
  parser->option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// Defined here because destroying the parser needs the complete CLI::App, which the header only
// declares.
CommandLine::~CommandLine() = default;

template <class T>
void CommandLine::AddOption(const std::string& name, T& value, const std::string& help) {
  CLI::Option* option = parser->add_option(name, value, help);
  // A name without dashes is positional: it must be given, and a second value is an error instead
  // of replacing the first.
  if (!name.starts_with('-')) option->required()->multi_option_policy(CLI::MultiOptionPolicy::Throw);
}

void CommandLine::Version(const std::string& text) { parser->set_version_flag("--version", text); }
void CommandLine::Add(const std::string& name, bool& flag, const std::string& help) {
  parser->add_flag(name, flag, help);
}
void CommandLine::Add(const std::string& name, int& value, const std::string& help) { AddOption(name, value, help); }
void CommandLine::Add(const std::string& name, std::uint64_t& value, const std::string& help) {
  AddOption(name, value, help);
}
void CommandLine::Add(const std::string& name, float& value, const std::string& help) { AddOption(name, value, help); }
void CommandLine::Add(const std::string& name, std::string& value, const std::string& help) {
  AddOption(name, value, help);
}

void CommandLine::Add(const std::string& name, PixelSize& value, const std::string& help) {
  // Captures `name` by copy, since it runs later, in Parse. `value` is written only after the text
  // is read, so a bad size leaves the default.
  const auto read = [name, &value](const std::string& text) {
    const std::optional<PixelSize> size = PixelSize::Parse(text);
    if (!size) throw CLI::ValidationError(name, "\"" + text + "\" is not a size such as 1280x720");
    value = *size;
  };
  parser->add_option_function<std::string>(name, read, help)->type_name("WxH");
}

void CommandLine::Parse(std::vector<std::string> arguments) {
  try {
    parser->parse(std::vector(arguments.rbegin(), arguments.rend()));  // the parser takes them from the back
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success, and `exit` prints their text. Real parse
    // errors are not caught here and go on to the caller as std::runtime_error.
    parser->exit(request);
    throw HelpShown();
  }
}

}  // namespace engine
