/*
 * Checks and splits web addresses with libcurl's URL parser, and escapes text for them. Strings
 * that libcurl allocates pass through Take, which copies and frees them.
 */
#include "platform/net/url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "platform/text/strings.h"

namespace engine {
namespace {

std::string Take(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owner(text, &curl_free);
  return text ? text : "";
}

std::string PieceOf(CURLU* url, CURLUPart piece) {
  char* text = nullptr;
  curl_url_get(url, piece, &text, 0);
  return Take(text);
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::string lower = ToLower(text);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return std::nullopt;
  // Unsigned, so that UTF-8 bytes of 128 and up do not count as negative and get refused.
  if (std::ranges::any_of(text, [](unsigned char byte) { return byte <= ' '; })) return std::nullopt;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
  return Url{ToLower(PieceOf(url.get(), CURLUPART_HOST)), PieceOf(url.get(), CURLUPART_PATH)};
}

std::string UrlEscape(std::string_view text) {
  // libcurl takes length 0 to mean a null-terminated string, so empty text never reaches it.
  return text.empty() ? std::string() : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace engine
