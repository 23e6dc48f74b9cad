#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// A server on 127.0.0.1 that accepts every connection and never reads or answers, until it goes.
class SilentServer {
 public:
  SilentServer();
  SilentServer(const SilentServer&) = delete;
  ~SilentServer();

  /// "http://127.0.0.1:PORT".
  std::string Url() const;

  /// The connections accepted so far.
  int Accepted() const { return accepted; }

 private:
  void Listen();

  int listener = -1;
  int port = 0;
  std::atomic<int> accepted = 0;
  std::atomic<bool> stopping = false;
  std::vector<int> connections;
  std::thread thread;
};

}  // namespace testing_support
