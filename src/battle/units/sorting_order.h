#pragma once

#include "platform/scene/component.h"

namespace quillmar {

/// Sorts a piece of scenery among the units, by the height it stands at.
class SortingOrder : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace quillmar
