#pragma once

#include <vector>

#include "data/economy/res_info.h"
#include "data/units/unit_data.h"

namespace quillmar {

/// What the next level of a kind costs.
struct UpgradePrice {
  int goldUp = 0, gemUp = 0;

  /// Gold at every level, and gems as well at every fifth.
  static UpgradePrice ForLevel(int level, float weight = 1);

  bool IsAffordable() const;
  /// Tells the counters of whatever is missing.
  void ReportShortage() const;
  /// For a LayoutListRes.
  std::vector<ResInfo> Cells(engine::Sprite spGold, engine::Sprite spGem) const;
  /// Pays, raises the kind's level and counts it for analytics and the quests. False, changing nothing, at the last
  /// level or when the player cannot pay.
  bool Buy(const UnitData::UnitStarts& stats) const;
};

}  // namespace quillmar
