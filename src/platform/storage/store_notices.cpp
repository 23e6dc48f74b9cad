#include "platform/storage/store_notices.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/core/enums.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace engine::prefs::lasting {
namespace {

constexpr std::string_view kFileName = "prefs.notices";

struct Kept {
  std::string file;  ///< None until Open, and after Stop.
  std::vector<Notice> notices;
};

Kept& TheKept() {
  static Kept kept;
  return kept;
}

const bool kCleared = Scene::WhenCleared(Close);

/// One name a line, oldest first; no file when nothing waits.
void Write() {
  Kept& kept = TheKept();
  if (kept.file.empty()) return;
  if (data_folder::Relock() == data_folder::Hold::kTaken) {  // another copy's folder has its name now
    kept.file.clear();
    return;
  }
  try {
    if (kept.notices.empty()) {
      files::Remove(kept.file);
      return;
    }
    std::string text;
    for (const Notice notice : kept.notices) text.append(EnumName(notice)).push_back('\n');
    files::Write(kept.file, text);
  } catch (const std::runtime_error& error) {
    LogWarning("the notices for the player cannot be kept for the next start: {}", error.what());
  }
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
