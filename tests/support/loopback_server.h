#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

/// A real web server on 127.0.0.1 that answers as the test says and remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string target;  ///< The path with its query.
    std::string body;
    std::map<std::string, std::string> headers;    ///< Names are in lower case.
    std::map<std::string, std::string> fields;     ///< The query's parameters and the form's fields, decoded.
    std::map<std::string, std::string> fileNames;  ///< By field.
  };

  struct Reply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    float delaySeconds = 0;
  };

  enum class Security { Plain, UntrustedCertificate };

  explicit LoopbackServer(Security security = Security::Plain);
  ~LoopbackServer();

  /// Sets the answer for a path; other paths get status 404. A handler runs on the server's thread.
  void On(const std::string& path, Reply reply);
  void OnRequest(const std::string& path, std::function<Reply(const Request&)> handler);

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = {}) const;

  /// The requests so far, oldest first.
  std::vector<Request> Requests() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace testing_support
