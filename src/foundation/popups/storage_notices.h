#pragma once

#include <map>

#include "foundation/sdk.h"
#include "platform/scene/component.h"
#include "platform/storage/prefs.h"

namespace engine {
class Text;
}

namespace vormeg::sdk {

/// A banner over everything that tells the player what has happened to the saved game. It takes no input, and stays for
/// as long as saving fails. A notice counts as seen once it has been shown for its whole time.
class StorageNotices : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void OnFrame() override;

 private:
  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Text> message;
  std::map<engine::prefs::Notice, std::string> textKeys;
  float seconds = 8;
};

}  // namespace vormeg::sdk
