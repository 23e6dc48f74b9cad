#pragma once

#include <cstdint>
#include <optional>

#include "foundation/sdk.h"
#include "platform/scene/component.h"

namespace vormeg::sdk {

/// An action that waits in the ads queue. Times are milliseconds.
struct AdsCBPro {
  AdsCBPro(engine::Action cb, float delaySeconds);

  engine::Action cb;
  std::int64_t timeDelay;
  std::int64_t tAddCb;
};

/// The queue through which every result of an ad network reaches the game. It is drained each frame, also while time
/// stands still. Due entries run in the order in which they were queued; a delayed one blocks nothing.
class AdsProcessCB : public engine::Component {
 public:
  /// The shortest delay that keeps an action out of the drain that is under way.
  static constexpr float kNextFrame = 0.001f;

  /// Throws when the scene has none.
  static AdsProcessCB& Instance();
  static bool Exists() { return _instance; }

  /// May be called from any thread.
  void Enqueue(engine::Action action, float delay = 0);

  void OnWake() override;
  void OnFrame() override;

 private:
  /// Removes the first due entry from `index` on, and leaves `index` at its place.
  std::optional<AdsCBPro> TakeDue(std::size_t& index) const;

  static inline engine::Ref<AdsProcessCB> _instance;
  std::int64_t tcurr = 0;
};

}  // namespace vormeg::sdk
