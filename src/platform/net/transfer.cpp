/*
 * Runs HTTP requests through libcurl. Each Transfer sets up an easy handle and adds it to one
 * shared multi handle; Pump drives that handle, which calls OnBody and OnHeader as bytes arrive,
 * and passes each finished result to End. The reply is complete once ended() is true. libcurl
 * keeps pointers to the object, so it must stay at one address.
 */
#include "platform/net/transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/text/strings.h"

namespace engine::web {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kFirstErrorStatus = 400;

/// Shared with every transfer, so that it outlives them whatever the order at exit.
const std::shared_ptr<CURLM>& SharedMulti() {
  static const std::shared_ptr<CURLM> multi(curl_multi_init(), &curl_multi_cleanup);
  return multi;
}

}  // namespace

Transfer::Transfer(const WebRequest& request) : multi(SharedMulti()), easy(curl_easy_init(), &curl_easy_cleanup) {
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR,
                   ToLower(request.url).starts_with("https") ? "https" : "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // giving up does not wait for a name lookup
  curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  const float limit = request.timeoutSeconds > 0 ? request.timeoutSeconds : kDefaultTimeoutSeconds;
  // libcurl reads 0 as no limit, so a tiny value such as 0.0004 s, which rounds to 0 ms, becomes 1
  // ms.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(limit * 1000)));
  SetHeaders(request);
  SetBody(request);
  // A handle that could not be added would never be reported by Pump, so it ends here.
  if (curl_multi_add_handle(multi.get(), handle) != CURLM_OK) End(CURLE_FAILED_INIT);
}

// Leaves the multi handle before the members are destroyed, which also cancels an unfinished
// transfer.
Transfer::~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

void Transfer::SetHeaders(const WebRequest& request) {
  for (const auto& [name, value] : request.headers) {
    // Appending returns the list's head, so ownership is given up and taken again. libcurl copies
    // each string but not the list.
    headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
  }
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
}

void Transfer::SetBody(const WebRequest& request) {
  if (!request.multipart.empty()) {
    form.reset(curl_mime_init(easy.get()));
    for (const FormField& field : request.multipart) {
      curl_mimepart* part = curl_mime_addpart(form.get());
      curl_mime_name(part, field.name.c_str());
      curl_mime_data(part, field.content.data(), field.content.size());
      if (!field.fileName.empty()) curl_mime_filename(part, field.fileName.c_str());
    }
    curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
  } else if (request.post) {
    // The size comes first, as COPYPOSTFIELDS copies that many bytes; the copy lets the request go
    // while the transfer runs.
    curl_easy_setopt(easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
}

void Transfer::Pump(int waitMilliseconds) {
  CURLM* multi = SharedMulti().get();
  if (waitMilliseconds > 0) curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
  int count = 0;
  curl_multi_perform(multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
    char* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The private pointer set in the constructor leads from the handle back to its Transfer.
    reinterpret_cast<Transfer*>(transfer)->End(message->data.result);
  }
}

std::size_t Transfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
  WebReply& reply = static_cast<Transfer*>(transfer)->reply;
  // Returning less than was offered makes libcurl stop with CURLE_WRITE_ERROR, which End reports
  // as too long.
  if (reply.body.size() + count > kMaxReplyBytes) return 0;
  reply.body.append(bytes, count);
  return count;
}

std::size_t Transfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* transfer) {
  WebReply& reply = static_cast<Transfer*>(transfer)->reply;
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    reply.headers.clear();  // those were a redirect's
  } else if (const std::size_t colon = line.find(':'); colon != line.npos) {
    // Only the first colon splits, so a time in the value stays whole; a repeated name keeps its
    // last value.
    reply.headers[ToLower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
  }
  return count;
}

void Transfer::End(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  reply.status = static_cast<int>(status);
  if (result != CURLE_OK) {
    reply.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
    // What arrived before the failure is dropped, whereas an HTTP error such as 404 keeps its
    // body.
    reply.body.clear();
  } else if (status >= kFirstErrorStatus) {
    reply.error = fmt::format("HTTP status {}", status);
  }
  reply.ok = reply.error.empty();
  hasEnded = true;
}

}  // namespace engine::web
