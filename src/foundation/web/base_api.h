#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "foundation/web/api_manager.h"
#include "platform/core/fields.h"
#include "platform/scene/scene.h"

namespace Myapi {

/// A request object: the outcome of each of its requests arrives at onLoadOk or onLoadErr under the caller's id. The
/// other arguments are those of ApiManager, which must be in the scene.
class BaseApi : public engine::Tracked {
 public:
  virtual void onLoadOk(std::int64_t idRequest, const std::string& data) = 0;
  virtual void onLoadErr(std::int64_t idRequest, const std::string& err) = 0;

  void GetRequest(std::int64_t idRequest, const std::string& url, int timeout = 0, bool isgetCache = false,
                  bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, int timeout = 0, bool isgetCache = false,
                   bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, const std::string& data, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Bytes& bytes, int timeout = 0,
                   bool isgetCache = false, bool isCache = false);
  void PostRequest(std::int64_t idRequest, const std::string& url, const ApiManager::Form& field,
                   const ApiManager::Form& dicfiles, int timeout = 0, bool isgetCache = false, bool isCache = false);

 private:
  ApiManager::Result ResultFor(std::int64_t idRequest);
};

/// The base of typed requests. `T` is the request class itself, and `TObj` the record its replies decode into.
template <class T, class TObj>
class SingleTonApi : public BaseApi {
 public:
  /// Gets none when the request failed. The record lasts only for the call.
  using Callback = std::function<void(const TObj* reply)>;

  /// The one request object of its class. It is made afresh after Scene::Clear, with no ids or callbacks left over.
  static T& Instance() {
    static std::optional<T> made;
    [[maybe_unused]] static const bool cleared = engine::Scene::WhenCleared([] { made.reset(); });
    if (!made) made.emplace();
    return *made;
  }

  /// Keeps the callback and returns the id to send the request under: `idRequest`, or the next that is still unused.
  std::int64_t addQueueCallback(std::int64_t idRequest, Callback callBack) {
    if (!callBack) return idRequest;
    idCurrMax = idCurrMax < 0 ? idRequest : std::max(idRequest, idCurrMax + 1);
    callBacks[idCurrMax] = std::move(callBack);
    return idCurrMax;
  }

  void onLoadOk(std::int64_t idRequest, const std::string& data) override {
    try {
      TObj record{};
      engine::FromJson(engine::Json::Parse(data), record);
      Process(idRequest, record);
    } catch (const std::exception& error) {
      engine::LogWarning("vormsdk: ex={}", error.what());
      OnError(idRequest, error.what());
    }
  }

  void onLoadErr(std::int64_t idRequest, const std::string& err) override { OnError(idRequest, err); }

  /// Unless overridden, these answer the request's callback.
  virtual void OnError(std::int64_t idRequest, const std::string& /*error*/) { Answer(idRequest, nullptr); }
  virtual void Process(std::int64_t idRequest, const TObj& data) { Answer(idRequest, &data); }

 protected:
  /// Removes the callback before it runs, so that it cannot run twice.
  void Answer(std::int64_t idRequest, const TObj* reply) {
    if (auto entry = callBacks.extract(idRequest)) entry.mapped()(reply);
  }

 private:
  std::int64_t idCurrMax = -1;
  std::map<std::int64_t, Callback> callBacks;
};

}  // namespace Myapi
