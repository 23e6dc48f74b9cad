#pragma once

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// Runs work on the main thread, in order of arrival, with the next frame. Everything but its steps may be called from
/// any thread.
class MainThreadDispatcher : public engine::Component {
 public:
  /// The first that woke. Throws when the scene has none.
  static MainThreadDispatcher& Instance();
  static bool Exists();

  /// Work enqueued by queued work runs in the same frame.
  void Enqueue(engine::Routine action);
  void Enqueue(engine::Action action);

  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override;
};

}  // namespace vormeg::sdk
