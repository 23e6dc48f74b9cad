#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Whole-file operations. Each throws Error, naming the path and the reason, when it fails.
namespace engine::files {

/// A failed operation, with the system's error, so that its cause can be told.
struct Error : std::runtime_error {
  Error(const std::string& message, int error) : std::runtime_error(message), error(error) {}
  int error;
};

bool Exists(const std::string& path);
std::string Read(const std::string& path);

/// Replaces the file by rename, so a crash leaves the old bytes or the new ones. The folder must exist.
void Write(const std::string& path, std::string_view bytes);

/// Writes over the file's own bytes from its start and cuts it to that length, making it if there is none. Once the
/// file is that long, this needs no room on the disk; a crash may leave old and new bytes mixed. A link in its place is
/// replaced by a file, as Write does.
void WriteInPlace(const std::string& path, std::string_view bytes);

/// A file that is already gone is no failure.
void Remove(const std::string& path);

/// Creates a folder and any missing folders above it.
void CreateFolder(const std::string& path);

/// The last component of a path.
std::string NameOf(std::string_view path);

}  // namespace engine::files
