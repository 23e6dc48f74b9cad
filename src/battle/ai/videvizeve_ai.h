#pragma once

#include "battle/ai/unit_ai.h"

namespace quillmar {

class Videvizeve;

/// Adds the decision to leap.
class VidevizeveAi : public Ai {
 public:
  explicit VidevizeveAi(Videvizeve& owner);

  void Update() override;

 private:
  bool ShouldLeap();

  Videvizeve& videvizeve;
};

}  // namespace quillmar
