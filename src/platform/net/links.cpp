/*
 * Passes a web address to a replaceable opener once Url::Parse accepts it; the default opener
 * starts the desktop's browser as a child process. OpenLink logs and returns the outcome.
 */
#include "platform/net/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

#include "platform/core/log.h"
#include "platform/net/url.h"
#include "platform/net/web.h"

namespace engine {
namespace {

bool StartBrowser(std::string url) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // A detached thread waits for the child, so it leaves no zombie and the caller does not block.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::function<bool(const std::string&)> linkOpener = StartBrowser;

}  // namespace

bool OpenLink(const std::string& url) {
  const std::optional<Url> parsed = Url::Parse(url);
  // Short-circuiting keeps refused and packaged addresses from the opener.
  const bool opened = parsed && (parsed->host == web::kPackagedHost || linkOpener(url));
  if (opened) {
    LogInfo("link: {}", url);
  } else {
    LogWarning("cannot open the link {}", url);
  }
  return opened;
}

void SetLinkOpener(std::function<bool(const std::string& url)> opener) { linkOpener = std::move(opener); }

}  // namespace engine
