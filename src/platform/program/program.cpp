/*
 * Wraps a program's `main`: it finds the content folder, makes it the content root, runs the
 * program and turns exceptions into an exit status. OverlayContent adds a further root.
 */
#include "platform/program/program.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/content.h"
#include "platform/program/command_line.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The content lies above the executable: in the source tree for a build, in share/ once installed.
std::string FindContentFolder() {
  // Requiring Main.json passes over an unrelated folder that happens to be called "content".
  const auto isContent = [](const fs::path& folder) { return fs::exists(folder / "Main.json"); };
  const fs::path executable = fs::read_symlink("/proc/self/exe");
  // Stops at the root, which has no relative part. For /opt/game/bin/play it tries /opt/game/bin,
  // /opt/game and /opt, each with both places, and the nearest match wins.
  for (fs::path above = executable.parent_path(); above.has_relative_path(); above = above.parent_path())
    for (const char* place : {"content", "share/quillmar/content"})
      if (isContent(above / place)) return above / place;
  // Last resort, the working directory; made absolute so that a later change of directory does not
  // matter.
  if (isContent("content")) return fs::absolute("content");
  throw ContentError(fmt::format("the game's content folder is not found near {}", executable.string()));
}

}  // namespace

int RunProgram(int argc, char** argv, int (*program)(const std::vector<std::string>&),
               void (*alsoTell)(const std::string&)) {
  try {
    // Inside the `try`, so a missing content folder is reported like any failure of the program
    // itself.
    SetContentRoots({FindContentFolder()});
    return program({argv + 1, argv + argc});
  } catch (const HelpShown&) {
    // HelpShown is no std::exception, so the handler below would not catch it.
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    const std::string line = fmt::format("{}: {}", fs::path(argv[0]).filename().string(), error.what());
    fmt::print(stderr, "{}\n", line);
    std::fflush(stderr);
    if (alsoTell) alsoTell(error.what());  // a box has the program's name in its title
    return EXIT_FAILURE;
  }
}

void OverlayContent(const std::string& folder) {
  if (folder.empty()) return;
  if (!fs::is_directory(folder)) throw ContentError(fmt::format("{}: no such folder", folder));
  AddContentRoot(folder);
}

}  // namespace engine
