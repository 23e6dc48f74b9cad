/*
 * Runs an HTTP or HTTPS server on its own thread, so that tests can send real requests without
 * leaving the machine. The constructor returns once the server is running; On and OnRequest then
 * set replies by path, and Url gives the address to call. Each request is recorded before it is
 * answered. One mutex guards the handlers, the records and the stopping flag, which the test and
 * the server's threads share.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/text/strings.h"

namespace testing_support {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr long kCertificateSeconds = 3600;

/// A server whose certificate is sound in every way but that nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                           &EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), &X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Issuer and subject are the same, and the certificate is signed with its own key: this is what
  // makes it self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead, so a small clock difference does not make it fail for
  // its dates.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kCertificateSeconds);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The server's TLS context takes its own references, so the local owners may release theirs on
  // return.
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::Request Convert(const httplib::Request& source) {
  LoopbackServer::Request request{source.method, source.path, source.target, source.body};
  // Names are lowercased so tests can look them up in one spelling; of a repeated header, the last
  // value stays.
  for (const auto& [name, value] : source.headers) request.headers[engine::ToLower(name)] = value;
  request.fields.insert(source.params.begin(), source.params.end());
  for (const auto& [name, part] : source.files) {
    request.fields[name] = part.content;
    if (!part.filename.empty()) request.fileNames[name] = part.filename;
  }
  return request;
}

}  // namespace

struct LoopbackServer::Impl {
  void Answer(const httplib::Request& source, httplib::Response& response) {
    // The lock is held while the handler runs, so a handler must not call On, OnRequest or
    // Requests on the same server.
    std::unique_lock lock(mutex);
    requests.push_back(Convert(source));
    const auto handler = handlers.find(source.path);
    const Reply reply = handler == handlers.end() ? Reply{.status = 404} : handler->second(requests.back());
    // The wait releases the mutex, so other requests can be answered during a delay. It ends early
    // once stopping is set; a delay of zero does not hold up the reply.
    stopped.wait_for(lock, std::chrono::duration<float>(reply.delaySeconds), [this] { return stopping; });
    response.status = reply.status;
    response.body = reply.body;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
  }

  std::unique_ptr<httplib::Server> server;
  std::string address;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(Security security) : impl(std::make_unique<Impl>()) {
  std::signal(SIGPIPE, SIG_IGN);  // clients hang up on purpose
  // Clients that honour this variable connect directly, even where the environment names a proxy.
  setenv("no_proxy", kHost, 1);
  const bool plain = security == Security::Plain;
  impl->server = plain ? std::make_unique<httplib::Server>() : SelfSignedServer();
  const httplib::Server::Handler answer = [this](const auto& request, auto& response) {
    impl->Answer(request, response);
  };
  // The patterns match every path, so unknown ones also reach Answer, are recorded and get a 404.
  // One request per connection means that nothing is reused between requests.
  impl->server->Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1);
  const int port = impl->server->bind_to_any_port(kHost);
  if (port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  impl->address = std::string(plain ? "http://" : "https://") + kHost + ":" + std::to_string(port);
  // The loop below waits for the server to run, because stop has no effect before that and the
  // destructor's join would then hang.
  impl->thread = std::thread([this] { impl->server->listen_after_bind(); });
  while (!impl->server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag is set under the mutex, so a delayed reply cannot miss it between checking and
    // going to sleep. Waking those replies before the join keeps a long delay from holding up the
    // test's end.
    const std::lock_guard lock(impl->mutex);
    impl->stopping = true;
  }
  impl->stopped.notify_all();
  impl->server->stop();
  impl->thread.join();
}

void LoopbackServer::On(const std::string& path, Reply reply) {
  OnRequest(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::OnRequest(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::lock_guard lock(impl->mutex);
  impl->handlers[path] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const { return impl->address + path; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  // Returns a copy made under the lock, so the caller can read it while further requests arrive.
  const std::lock_guard lock(impl->mutex);
  return impl->requests;
}

}  // namespace testing_support
