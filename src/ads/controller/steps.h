#pragma once

#include <cstddef>
#include <vector>

#include "foundation/sdk.h"
#include "platform/core/ref.h"

namespace vormeg::sdk {

class AdsBase;

using Adapters = std::vector<engine::Ref<AdsBase>>;

/// The entry at `index`, which then moves on and wraps round. The list must not be empty.
AdsBase& TakeTurn(const Adapters& list, std::size_t& index);

/// A view of one format's networks and of the walk over them: those of the circle list take turns, and those of the
/// retry list follow in order.
struct Steps {
  enum class List { kCircle, kRetry };

  bool IsEmpty() const { return circle.empty() && retry.empty(); }
  bool HasAlternative() const { return !retry.empty() || circle.size() > 1; }
  bool Holds(const engine::Ref<AdsBase>& adapter) const;

  /// Begins a walk at the network whose turn it is to show.
  void Restart() const;
  /// The walk's next network, or none at its end. `circleCursor` is the index that moves along the circle list.
  AdsBase* Next(std::size_t& circleCursor) const;
  AdsBase* Next() const { return Next(cursor); }

  const Adapters &circle, &retry;
  std::size_t &showIndex, &cursor, &stepsLeft;
  List& list;
};

}  // namespace vormeg::sdk
