#pragma once

#include "battle/ai/unit_ai.h"
#include "battle/structures/structure.h"

namespace quillmar {

/// An obstacle of no side, which either army must break to pass. It crumbles into stones.
class Barricade : public Structure {
 public:
  /// `side` may be none.
  void Init(Team* side) override;
  void SetStats(int lv) override;
  void Kill(bool isHeadShot, int dir, bool isSpearHeadShot) override;
  void CreateHealthBar() override;

  void OnPhysicsStep() override {}
  void OnFrame() override;
};

class BarricadeAi : public Ai {
 public:
  using Ai::Ai;
  void Update() override {}
};

}  // namespace quillmar
