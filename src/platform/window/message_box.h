#pragma once

#include <string>

namespace engine {

/// Whether there is a desktop to show a window or a box on.
bool HasDisplay();

/// Shows `words` in a box on the desktop, in lines short enough for a small screen, and waits until it is closed.
/// Returns false, having shown nothing, when there is no display or the box cannot be opened.
bool ShowMessageBox(const std::string& title, const std::string& words);

}  // namespace engine
