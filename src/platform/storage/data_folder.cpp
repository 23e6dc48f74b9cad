#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/store_causes.h"

namespace engine::data_folder {
namespace {

using prefs::Cause;

/// A start refused for `cause`, which concerns `folder`, in the words of its row in the table of causes.
[[noreturn]] void Refuse(Cause cause, const std::string& folder, int error) {
  LogWarning("the data folder {} cannot be held: {}", folder, std::strerror(error));
  throw prefs::StoreError(prefs::RefusalOf(cause, folder), cause);
}

/// The cause of an error of the system on the data folder itself.
Cause CauseOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return Cause::kUnreadable;
    case EROFS:
      return Cause::kReadOnly;
    case ENOENT:
    case ENOTDIR:
      return Cause::kFolderRemoved;
    case ENOSPC:
    case EDQUOT:
      return Cause::kDiskFull;
    default:
      return Cause::kOther;
  }
}

/// Holds a folder against other processes. The lock is on the folder itself, so no file inside it can be removed to
/// get round it, and the system lets go of it however the process ends.
class FolderLock {
 public:
  explicit FolderLock(const std::string& folder)
      : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (descriptor < 0) Refuse(CauseOf(errno), folder, errno);
    if (access(folder.c_str(), W_OK) != 0) {
      const int problem = errno;
      close(descriptor);
      // A folder that can be opened but not written is read-only, whatever keeps it so.
      Refuse(problem == EACCES || problem == EROFS ? Cause::kReadOnly : CauseOf(problem), folder, problem);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      close(descriptor);
      Refuse(Cause::kFolderTaken, folder, EWOULDBLOCK);
    }
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor); }

  /// Whether the folder at `folder` is still the one that is held, and not one made anew in its place.
  bool Holds(const std::string& folder) const {
    struct stat held {
    }, now{};
    return fstat(descriptor, &held) == 0 && stat(folder.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
           held.st_ino == now.st_ino;
  }

  /// The folder that is held, under whatever name it has now.
  std::string Reach() const { return fmt::format("/proc/self/fd/{}", descriptor); }

 private:
  int descriptor;
};

struct TemporaryFolder {
  TemporaryFolder() {
    if (!mkdtemp(path.data()))
      throw std::runtime_error(fmt::format("cannot create {}: {}", path, std::strerror(errno)));
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "quillmar-XXXXXX";
};

std::string openedPath;
std::unique_ptr<FolderLock> lock;
/// Another copy was found holding the folder by its name.
bool yielded = false;
/// Made when first needed.
std::unique_ptr<TemporaryFolder> temporary;

/// A fresh temporary folder next time, and no folder opened or locked.
const bool kCleared = Scene::WhenCleared([] {
  openedPath.clear();
  lock.reset();
  yielded = false;
  temporary.reset();
});

}  // namespace

std::string DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/quillmar";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/quillmar";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; name a folder for saves with --data-dir");
}

void Open(const std::string& path) {
  std::error_code made;
  std::filesystem::create_directories(path, made);
  if (made) Refuse(made == std::errc::permission_denied ? Cause::kReadOnly : CauseOf(made.value()), path, made.value());
  const std::string folder = std::filesystem::canonical(path);
  if (folder == openedPath) return;
  lock = std::make_unique<FolderLock>(folder);
  openedPath = folder;
  yielded = false;
}

Hold Relock() {
  if (yielded) return Hold::kTaken;
  if (openedPath.empty() || !lock || lock->Holds(openedPath)) return Hold::kHeld;
  struct stat status {};
  if (stat(openedPath.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return Hold::kOutOfReach;
  try {
    // The old lock is kept until the new one is had: it still guards the folder wherever it went.
    lock = std::make_unique<FolderLock>(openedPath);
    return Hold::kHeld;
  } catch (const prefs::StoreError& error) {
    if (error.cause != Cause::kFolderTaken) {
      LogWarning("the data folder made anew cannot be held: {}", error.what());
      return Hold::kOutOfReach;
    }
    LogWarning("the data folder was made anew by another copy, which holds it now");
    yielded = true;
    return Hold::kTaken;
  } catch (const std::runtime_error& error) {
    LogWarning("the data folder made anew cannot be held: {}", error.what());
    return Hold::kOutOfReach;
  }
}

const std::string& Path() {
  if (!openedPath.empty()) return openedPath;
  if (!temporary) temporary = std::make_unique<TemporaryFolder>();
  return temporary->path;
}

std::string PathOf(std::string_view relativePath) {
  const std::string_view separator = relativePath.starts_with('/') ? "" : "/";
  // Nothing is made or written by name in a folder that this copy does not hold: not in one that another copy made
  // anew, nor in the place of one that is gone, where making a folder would make the data folder anew unheld.
  if (Relock() != Hold::kHeld) return fmt::format("{}{}{}", lock->Reach(), separator, relativePath);
  return fmt::format("{}{}{}", Path(), separator, relativePath);
}

std::string PathNow(const std::string& path) {
  if (openedPath.empty() || !path.starts_with(openedPath + '/')) return path;
  return PathOf(std::string_view(path).substr(openedPath.size()));
}

}  // namespace engine::data_folder
