#pragma once

#include <string_view>

namespace quillmar {

/// The marks that say a reward was claimed: the day's gift, each quest's row and each milestone chest. A mark is kept
/// twice, in the frame of its claim: as a whole number under its own key, where anything but 0 is claimed, and in the
/// ledger of claims, with the period it was claimed in. A mark that was damaged and came back unclaimed, deleted or as
/// an older copy from the backup, is still claimed while the ledger holds it for the current period, so that a claim
/// already paid never opens again. A ledger taken from an older backup names older periods, and closes nothing.
class ClaimMarks {
 public:
  /// How long a claim holds; a new one begins when the day or the week of the last login turns.
  enum class Period { kDay, kWeek, kForever };

  static bool IsClaimed(std::string_view key, Period period);
  static void Claim(std::string_view key, Period period);
  /// The claim may be made again.
  static void Reopen(std::string_view key);
};

}  // namespace quillmar
