/*
 * Forwards each request to the shared ApiManager and brings the outcome back to this object under
 * the caller's id. The overloads pass their arguments on unchanged and add the callback that
 * ResultFor makes. Ids are not checked here, so two requests under one id both report to it.
 */
#include "foundation/web/base_api.h"

namespace Myapi {

void BaseApi::GetRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache) {
  ApiManager::Instance()->getRequest(url, ResultFor(idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, int timeout, bool isgetCache, bool isCache) {
  ApiManager::Instance()->postRequest(url, ResultFor(idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout,
                          bool isgetCache, bool isCache) {
  ApiManager::Instance()->postRequest(url, data, ResultFor(idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& bytes, int timeout,
                          bool isgetCache, bool isCache) {
  ApiManager::Instance()->postRequest(url, bytes, ResultFor(idRequest), timeout, isgetCache, isCache);
}

void BaseApi::PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Form& field,
                          const ApiManager::Form& dicfiles, int timeout, bool isgetCache, bool isCache) {
  ApiManager::Instance()->postRequest(url, field, dicfiles, ResultFor(idRequest), timeout, isgetCache, isCache);
}

ApiManager::Result BaseApi::ResultFor(std::int64_t idRequest) {
  // The callback holds a bare `this` and may run many frames later, so it is tied to this object
  // through Owned. With id 7, a good reply calls onLoadOk(7, body) and a failed one onLoadErr(7,
  // error).
  return engine::Owned(this, [this, idRequest](bool ok, const std::string& text) {
    if (ok) {
      onLoadOk(idRequest, text);
    } else {
      onLoadErr(idRequest, text);
    }
  });
}

}  // namespace Myapi
