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

/// Locks the folder again when it was removed and made anew since it was opened, so that a second copy is still
/// refused. False when it cannot be held now.
bool Relock();
/// The folder, without a trailing slash. Until one is opened this is a temporary folder that goes with the process.
const std::string& Path();

/// The path of a file inside the folder.
std::string PathOf(std::string_view relativePath);

}  // namespace engine::data_folder
