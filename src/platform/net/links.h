#pragma once

#include <functional>
#include <string>

namespace engine {

/// Opens an http or https address in the player's browser, never through a shell. Anything else is refused with false.
/// A link to the packaged host is only logged.
bool OpenLink(const std::string& url);

/// Hands accepted links to `opener` in place of the browser. For scripted runs and tests.
void SetLinkOpener(std::function<bool(const std::string& url)> opener);

}  // namespace engine
