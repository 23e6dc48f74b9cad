/*
 * Binds a loopback socket to a port that the system picks, then accepts connections on a
 * background thread and keeps them open unread, so a client waits for an answer in vain. The
 * constructor has the socket listening and the port known before the thread starts. The destructor
 * joins the thread before it closes a descriptor, so neither the poll nor the unlocked
 * `connections` is in use by then.
 */
#include "support/silent_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/core.h>

#include <stdexcept>

namespace testing_support {
namespace {

constexpr int kPollMilliseconds = 20;

}  // namespace

SilentServer::SilentServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener, SOMAXCONN) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    throw std::runtime_error("the silent server cannot listen");
  }
  port = ntohs(address.sin_port);
  thread = std::thread([this] { Listen(); });
}

SilentServer::~SilentServer() {
  stopping = true;
  thread.join();
  for (const int connection : connections) close(connection);
  close(listener);
}

std::string SilentServer::Url() const { return fmt::format("http://127.0.0.1:{}", port); }

void SilentServer::Listen() {
  while (!stopping) {
    pollfd waiting{.fd = listener, .events = POLLIN};
    // The timeout bounds the wait, so the loop sees `stopping` within about 20 ms even when nobody
    // connects.
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    if (const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); connection >= 0) {
      connections.push_back(connection);
      ++accepted;
    }
  }
}

}  // namespace testing_support
