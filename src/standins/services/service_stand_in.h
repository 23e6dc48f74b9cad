#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace engine {
class Text;
}

namespace quillmar {

/// What the stand-ins of the app services share.
class ServiceStandIn : public engine::Component {
 protected:
  /// Answers in a later frame, also while time stands still.
  void Later(engine::Action answer);
  /// Appends a line to "events.jsonl" in the data folder. A full file becomes "events.old.jsonl".
  static void Record(std::string_view service, std::string_view name, const engine::Json& parameters);
  void Toast(std::string message) const;
  static std::string RandomHex(int digits);
};

/// Shows the stand-ins' messages, one after another.
class StandInToast : public engine::Component {
 public:
  void Show(std::string text);
  void Describe(engine::Fields& fields) override;

 private:
  engine::Routine ShowWaiting();

  engine::Ref<engine::Object> banner;
  engine::Ref<engine::Text> message;
  float seconds = 4;
  std::deque<std::string> waiting;
};

}  // namespace quillmar
