/*
 * Does whole-file work on top of stdio and POSIX calls, passing the system's error number to Fail,
 * which throws it inside an Error. Write fills and syncs a draft beside the target, then renames
 * it over the target. WriteInPlace changes the existing file instead, and turns to Write when it
 * meets a symbolic link.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine::files {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error) {
  throw Error(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)), error);
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const File file(std::fopen(path.c_str(), "wbe"), &std::fclose);
  if (!file) return false;
  // With no bytes fwrite returns 0, which would make writing an empty file look like a failure.
  if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1) return false;
  // The stdio buffer must reach the kernel first, since fsync knows nothing of bytes still held in
  // it.
  return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code ignored;
  // A folder, or a path that cannot be examined, gives false.
  return std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rbe"), &std::fclose);
  if (!file) Fail("read", path, errno);
  std::string bytes;
  std::array<char, BUFSIZ> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    bytes.append(block.data(), count);
  }
  // A count of 0 ends the loop both at the end of the file and on an error; only this tells them
  // apart.
  if (std::ferror(file.get())) Fail("read", path, errno);
  return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
  // The draft's name does not build on the target's, which may already be as long as a name can be.
  const std::string draft = std::filesystem::path(path).replace_filename(fmt::format(".draft-{}", getpid()));
  if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return;
  // Kept before unlink, which may set errno itself.
  const int error = errno;
  unlink(draft.c_str());
  Fail("write", path, error);
}

void WriteInPlace(const std::string& path, std::string_view bytes) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (file < 0 && errno == ELOOP) return Write(path, bytes);
  if (file < 0) Fail("write", path, errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A short write resumes where it stopped: of 10 bytes, after a count of 6, the next call
    // writes 4 at offset 6.
    const ssize_t count = pwrite(file, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  // The old tail is cut only once all the new bytes are in.
  const bool written =
      done == bytes.size() && ftruncate(file, static_cast<off_t>(bytes.size())) == 0 && fdatasync(file) == 0;
  const int error = errno;
  close(file);
  if (!written) Fail("write", path, error);
}

void Remove(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path, errno);
}

void CreateFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create the folder", path, error.value());
}

std::string NameOf(std::string_view path) { return std::filesystem::path(path).filename(); }

}  // namespace engine::files
