#pragma once

#include <deque>
#include <string>

#include "platform/storage/prefs.h"

/// The notices about the saved game that must outlive the process. What a start or a mend decided is kept in a file
/// beside the store as soon as it is decided, and stays there until the player has seen it, however the process ends.
namespace engine::prefs::lasting {

/// Whether a notice is kept across starts. That saving fails is found again by the next start, and that it works again
/// means nothing then, so those are told in this run only.
bool Lasts(Notice notice);

/// From now on keeps the notices in `folder`, and gives those that earlier starts left unseen, oldest first.
std::deque<Notice> Open(const std::string& folder);

/// Keeps a notice that lasts until it has been seen. When the folder cannot be written it is told in this run only.
void Keep(Notice notice);

/// The oldest kept notice of that kind has been seen.
void Seen(Notice notice);

/// Writes nothing more: the folder is no longer this copy's.
void Stop();

/// Keeps nothing, as before Open; what is kept stays in the folder.
void Close();

}  // namespace engine::prefs::lasting
