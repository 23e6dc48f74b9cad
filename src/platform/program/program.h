#pragma once

#include <string>
#include <vector>

namespace engine {

/// The body of a `main`: finds the content, runs `program` with the arguments, and returns its exit status. An
/// exception becomes its words on the error stream, after the program's name, and a failure; `alsoTell`, if given,
/// gets the same words, for someone who has no terminal.
int RunProgram(int argc, char** argv, int (*program)(const std::vector<std::string>& arguments),
               void (*alsoTell)(const std::string& words) = nullptr);

/// Lays a folder over the shipped content; an empty name adds none. Throws std::runtime_error when it is no folder.
void OverlayContent(const std::string& folder);

}  // namespace engine
