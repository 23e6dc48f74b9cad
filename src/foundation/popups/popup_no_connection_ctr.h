#pragma once

#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace GamePlugins {

/// Fills the notice that the device has no connection.
class PopupNoConnectionCtr : public engine::Component {
 public:
  /// Covers its parent. A title or message shorter than 6 characters gives way to a standard one.
  void show(const std::string& ti, const std::string& msg);

  void Describe(engine::Fields& fields) override;

 private:
  engine::Ref<engine::Text> title, msgtxt;
};

}  // namespace GamePlugins
