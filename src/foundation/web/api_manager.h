#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/scene/singleton.h"
#include "platform/net/web.h"

namespace Myapi {

/// The SDK's road to web servers. Every request returns at once and ends in exactly one callback, in a later frame.
///
/// `timeout` is in seconds; 0 or less is the web layer's default. With `isgetCache` a cached body answers in place of
/// the server, and with `isCache` a successful body is cached. The cache goes by the address alone and never expires.
class ApiManager : public sdk::FirstInstance<ApiManager> {
 public:
  /// Gets the body, or the error's text. May be empty.
  using Result = std::function<void(bool ok, const std::string& text)>;
  using Bytes = std::vector<std::uint8_t>;
  /// Names and values, in the order they are sent.
  using Form = std::vector<std::pair<std::string, std::string>>;

  void getRequest(const std::string& urlget, Result result, int timeout = 0, bool isgetCache = false,
                  bool isCache = false);
  void postRequest(const std::string& urlpost, Result result, int timeout = 0, bool isgetCache = false,
                   bool isCache = false);
  /// The text, URL-encoded, is the body.
  void postRequest(const std::string& urlpost, const std::string& data, Result result, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  /// The bytes are a JSON body.
  void postRequest(const std::string& urlpost, const Bytes& bytes, Result result, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  /// `dicfiles` maps a field's name to the path of the file to send in it.
  void postRequest(const std::string& urlpost, const Form& field, const Form& dicfiles, Result result, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);

  /// Answers (true, milliseconds since 1970 UTC) by the "date" header of a public page, or (false, -1).
  void getTimeOnline(std::function<void(bool ok, std::int64_t time)> result);

  /// Empty when nothing is cached.
  static std::string getCache(const std::string& url);
  static void saveCache(const std::string& url, const std::string& dataurl);

 private:
  void Send(engine::WebRequest request, Result result, int timeout, bool isgetCache, bool isCache);
};

}  // namespace Myapi
