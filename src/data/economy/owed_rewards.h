#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/economy/res_info.h"

namespace quillmar {

/// Rewards that a claim has already marked as taken and that are paid only later, when the popup that shows them
/// closes. Each is stored in the frame of its claim, so the frame's one transaction holds both the mark and the debt,
/// and is forgotten in the frame that pays it; a start pays, once, whatever an earlier run left owed.
class OwedRewards {
 public:
  /// Stores what `rewards` will pay (gold, gems and spin tickets; other kinds are granted by their caller). The id to
  /// forget it by, or 0 when there is nothing to pay.
  static int Owe(std::string_view where, std::span<const ResInfo> rewards);
  /// The caller has paid the entry; nothing when it is no longer owed.
  static void Forget(int id);
  /// What the entry will pay; empty when it is not owed.
  static std::vector<ResInfo> Owed(int id);
  /// Whether anything at all is owed.
  static bool Any();
  /// Pays every stored entry, and the prize that a spin of an older save left, and forgets them. An entry that an
  /// earlier start paid already, as the copy of the ledger in that start's backup lists it, is not paid again.
  static void PayLeftOver();
};

}  // namespace quillmar
