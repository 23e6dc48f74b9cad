#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

// The packaged files under content/. A *resource path* is a file's path there without its extension.

namespace engine {

/// A resource that is missing or cannot be read. The message names the file.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The folders searched, the last one first. At the start that is "content" in the working directory.
void SetContentRoots(std::vector<std::string> folders);
void AddContentRoot(std::string folder);

/// The path on disk of a file such as "art/logo.svg". A path that would leave the content is never found.
std::optional<std::string> FindContent(std::string_view file);
/// Throws ContentError.
std::string ReadContent(std::string_view file);
/// Reads `path` + ".json"; throws ContentError.
Json ReadContentJson(std::string_view path);
/// The sorted resource paths of the files in a folder and below it; only those with `extension` (".json") if given.
std::vector<std::string> ListContent(std::string_view folder, std::string_view extension = {});

/// Logs an error that names a file and a place, and lets loading go on so that all such errors are seen at once.
void ReportContentError(std::string_view message);
int ContentErrorCount();

/// Tells check-content how to load the .json files at `pattern`, a resource path or "Folder/*". Every file that no
/// pattern claims is checked as a template. Returns true, to initialise a constant.
bool RegisterContentCheck(std::string pattern, std::function<void(const std::string& path)> load);
/// The check whose pattern matches longest; empty when none does.
std::function<void(const std::string& path)> FindContentCheck(std::string_view path);

}  // namespace engine
