#pragma once

#include "platform/scene/component.h"

namespace GamePlugins {

/// Has its object's layout rebuilt a moment after it is enabled.
class RefreshLayoutGroup : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields("refreshOnEnable", refreshOnEnable)("delay", delay); }
  void OnEnable() override;

 private:
  engine::Routine RefreshLater();

  bool refreshOnEnable = true;
  float delay = 0;
};

}  // namespace GamePlugins
