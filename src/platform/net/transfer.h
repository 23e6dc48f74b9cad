#pragma once

#include <curl/curl.h>

#include <memory>

#include "platform/net/web.h"

namespace engine::web {

/// One request on the wire.
class Transfer {
 public:
  explicit Transfer(const WebRequest& request);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  /// Moves every transfer on, after waiting at most this long for something to happen.
  static void Pump(int waitMilliseconds);

  bool ended() const { return hasEnded; }
  WebReply TakeReply() { return std::move(reply); }

 private:
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);
  static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer);

  void SetHeaders(const WebRequest& request);
  void SetBody(const WebRequest& request);
  void End(CURLcode result);

  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<curl_mime, void (*)(curl_mime*)> form{nullptr, &curl_mime_free};
  std::shared_ptr<CURLM> multi;
  std::unique_ptr<CURL, void (*)(CURL*)> easy;
  WebReply reply;
  bool hasEnded = false;
};

}  // namespace engine::web
