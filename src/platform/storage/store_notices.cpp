#include "platform/storage/store_notices.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/text/strings.h"

namespace engine::prefs::lasting {
namespace {

constexpr std::string_view kFileName = "prefs.notices";
/// Room for a few hundred notices, which is far more than ever wait.
constexpr std::size_t kReservedBytes = 4096;

struct Kept {
  std::string file;  ///< None until Open, and after Stop.
  std::vector<Notice> notices;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

const bool kCleared = Scene::WhenCleared(Close);

/// One name a line, oldest first, and spaces to the reserved size: written in place over the file's own blocks, so
/// that a notice is kept on a disk with no room left, as when the game is left because it is full.
void Write() {
  Kept& kept = TheKept();
  if (kept.file.empty()) return;
  if (data_folder::Relock() == data_folder::Hold::kTaken) {  // another copy's folder has its name now
    kept.file.clear();
    return;
  }
  std::string text;
  for (const Notice notice : kept.notices) {
    const std::string_view name = EnumName(notice);
    if (text.size() + name.size() + 1 > kReservedBytes) {
      LogWarning("too many notices for the player wait; the newest are told in this run only");
      break;
    }
    text.append(name).push_back('\n');
  }
  text.resize(kReservedBytes, ' ');
  try {
    files::WriteInPlace(kept.file, text);
  } catch (const std::runtime_error& error) {
    LogWarning("the notices for the player cannot be kept for the next start: {}", error.what());
  }
}

/// Whether the file is there at its reserved size, so that writing it takes no more room.
bool Reserved(const std::string& file) {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == kReservedBytes;
}

}  // namespace

bool Lasts(Notice notice) { return !IsWriteFailure(notice) && notice != Notice::WriteRecovered; }

std::deque<Notice> Open(const std::string& folder) {
  Kept& kept = TheKept();
  kept = Kept{fmt::format("{}/{}", folder, kFileName), {}};
  if (files::Exists(kept.file)) {
    try {
      std::istringstream lines(files::Read(kept.file));
      for (std::string line; std::getline(lines, line);) {
        line = Trim(line);  // the reserved room is spaces
        const std::optional<Notice> notice = ParseEnum<Notice>(line);
        if (notice && Lasts(*notice)) {
          kept.notices.push_back(*notice);
        } else if (!line.empty()) {
          LogWarning("a notice for the player that does not read was dropped: \"{}\"", line);
        }
      }
    } catch (const std::runtime_error& error) {
      LogWarning("the notices kept for the player cannot be read: {}", error.what());
    }
  }
  if (!Reserved(kept.file)) Write();  // while there is room: a file of earlier builds, or none
  return {kept.notices.begin(), kept.notices.end()};
}

void Keep(Notice notice) {
  if (!Lasts(notice)) return;
  TheKept().notices.push_back(notice);
  Write();
}

void Seen(Notice notice) {
  std::vector<Notice>& notices = TheKept().notices;
  const auto kept = std::ranges::find(notices, notice);
  if (kept == notices.end()) return;
  notices.erase(kept);
  Write();
}

void Stop() { TheKept().file.clear(); }

void Close() { TheKept() = Kept(); }

}  // namespace engine::prefs::lasting
