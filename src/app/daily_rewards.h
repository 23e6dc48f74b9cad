#pragma once

namespace quillmar {

/// From now on, each day that a subscription or a daily pack announces pays the package's money.
void PayDailyRewards();

}  // namespace quillmar
