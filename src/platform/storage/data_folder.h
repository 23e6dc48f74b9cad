#pragma once

#include <string>
#include <string_view>

/// The one folder that holds everything the game writes.
namespace engine::data_folder {

/// "$XDG_DATA_HOME/quillmar", or the same under "~/.local/share". Throws std::runtime_error when neither is known.
std::string DefaultPath();

/// Creates the folder if need be and locks it until the process ends. Throws std::runtime_error, with one line for the
/// player, when it cannot be written or another copy of the game holds it.
void Open(const std::string& path);

/// Whether this copy holds the folder at Path(), after Relock.
enum class Hold {
  kHeld,
  kTaken,  ///< Another copy of the game holds the folder that now has its name; this copy never writes there again.
  kOutOfReach,  ///< There is no folder by that name, or it cannot be written, for now.
};

/// Locks the folder again when it was removed or moved and made anew since it was opened, so that a second copy is
/// still refused. Once another copy is found holding it, it stays theirs for the rest of this run.
Hold Relock();
/// The folder, without a trailing slash. Until one is opened this is a temporary folder that goes with the process.
const std::string& Path();

/// The path of a file inside the folder. While the name does not lead to a folder that this copy holds (it is gone, or
/// made anew and not yet held, or another copy holds it), a path into the folder that this copy held, wherever it was
/// moved to; writing there fails when that folder was deleted. Only the store makes the folder anew, and holds it.
std::string PathOf(std::string_view relativePath);

/// A path that PathOf gave earlier, as PathOf gives it now, for what is written long after it was asked for. Any other
/// path is given as it is.
std::string PathNow(const std::string& path);

}  // namespace engine::data_folder
