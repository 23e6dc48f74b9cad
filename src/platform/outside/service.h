#pragma once

#include <stdexcept>

#include "platform/core/ref.h"

namespace engine {

/// The base of every interface to something outside the game: `class Store : public OutsideService<Store>`. The
/// composition root installs one implementation of each, and the game reaches it only through here.
template <class Interface>
class OutsideService {
 public:
  virtual ~OutsideService() = default;

  /// The implementation must be Tracked, and serves until it is destroyed or replaced.
  template <class Implementation>
  static void Install(Implementation& implementation) {
    installed = Ref<Interface>(&implementation, implementation);
  }
  /// None while none is installed.
  static Interface* Find() { return installed; }
  /// Throws while none is installed.
  static Interface& Get() {
    if (!installed) throw std::logic_error("an outside service is used before it is installed");
    return *installed;
  }

 private:
  static inline Ref<Interface> installed;
};

}  // namespace engine
