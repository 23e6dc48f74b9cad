/*
 * Looks files up in an ordered list of root folders, where a file in a later root hides its
 * namesake in an earlier one, and reads them as bytes or JSON. It also counts the content errors
 * reported and keeps the table of checks by pattern. FindContent decides for each read which file
 * is meant, while ListContent merges all roots.
 */
#include "platform/core/content.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& Roots() {
  static std::vector<std::string> roots{"content"};
  return roots;
}

// A static inside a function exists from its first use, so constants in other source files can
// register checks during start-up, whatever the order of initialisation.
std::map<std::string, std::function<void(const std::string&)>>& Checks() {
  static std::map<std::string, std::function<void(const std::string&)>> checks;
  return checks;
}

int errorCount = 0;
const bool kCleared = Scene::WhenCleared([] { errorCount = 0; });

// Compares whole parts of the path, so "art/../logo" is refused but "art/a..b" is not.
bool StaysInside(const fs::path& relative) {
  return relative.is_relative() && std::find(relative.begin(), relative.end(), "..") == relative.end();
}

}  // namespace

void SetContentRoots(std::vector<std::string> folders) { Roots() = std::move(folders); }
void AddContentRoot(std::string folder) { Roots().push_back(std::move(folder)); }

std::optional<std::string> FindContent(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  // With an error code, is_regular_file returns false for an unreadable place and does not throw,
  // and the search goes on to the next root.
  std::error_code ignored;
  for (auto root = Roots().rbegin(); root != Roots().rend(); ++root)
    if (const fs::path path = fs::path(*root) / file; fs::is_regular_file(path, ignored)) return path.string();
  return std::nullopt;
}

std::string ReadContent(std::string_view file) {
  const auto path = FindContent(file);
  if (!path) throw ContentError(fmt::format("{}: no such file", file));
  const std::ifstream stream(*path, std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

Json ReadContentJson(std::string_view path) {
  try {
    return Json::Parse(ReadContent(fmt::format("{}.json", path)));
  } catch (const JsonError& error) {
    throw ContentError(fmt::format("{}.json: {}", path, error.what()));
  }
}

std::vector<std::string> ListContent(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  // The set sorts the paths and lists a file once even if several roots hold it.
  std::set<std::string> paths;
  for (const std::string& root : Roots()) {
    // A root without this folder yields an empty iteration, not an exception.
    std::error_code absent;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent)) {
      if (!entry.is_regular_file() || (!extension.empty() && entry.path().extension() != extension)) continue;
      // Under the root "content", "content/Sounds/Step_1.ogg" becomes "Sounds/Step_1".
      paths.insert(entry.path().lexically_relative(root).replace_extension().string());
    }
  }
  return {paths.begin(), paths.end()};
}

void ReportContentError(std::string_view message) {
  ++errorCount;
  WriteLog(LogLevel::kError, message);
}

int ContentErrorCount() { return errorCount; }

bool RegisterContentCheck(std::string pattern, std::function<void(const std::string&)> load) {
  // A second check for the same pattern replaces the first.
  Checks()[std::move(pattern)] = std::move(load);
  return true;
}

std::function<void(const std::string&)> FindContentCheck(std::string_view path) {
  std::function<void(const std::string&)> best;
  std::size_t longest = 0;
  for (const auto& [pattern, load] : Checks()) {
    // An exact pattern wins at once, even if a wildcard has matched before it.
    if (pattern == path) return load;
    const bool matches = pattern.ends_with('*') && path.starts_with(pattern.substr(0, pattern.size() - 1));
    if (matches && pattern.size() > longest) {
      best = load;
      longest = pattern.size();
    }
  }
  return best;
}

}  // namespace engine
