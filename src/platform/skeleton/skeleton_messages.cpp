#include <map>

#include "platform/skeleton/skeleton.h"
#include "platform/ui/signal.h"

namespace engine {

/// Turns the events of its object's skeleton into messages, so that content can react to a clip without code.
class SkeletonMessages : public Component {
 public:
  void Describe(Fields& fields) override { fields("events", events); }

  void OnWake() override {
    object().Require<Skeleton>().onEvent.Subscribe(this, [this](const TrackEntry&, const SkeletonEvent& event) {
      if (const auto bound = events.find(event.name.str()); bound != events.end())
        bound->second.Send(object(), event.text);
    });
  }

 private:
  std::map<std::string, MessageBindings> events;
};

namespace {

const bool kRegistered = Register<SkeletonMessages>();

}  // namespace
}  // namespace engine
