#pragma once

#include <string>
#include <string_view>

namespace playtest {

class Session;

/// Runs one line of a script; blank lines and those that begin with # do nothing. Throws when it fails.
void RunLine(Session& session, std::string_view line);

/// One line for each command.
std::string CommandHelp();

}  // namespace playtest
