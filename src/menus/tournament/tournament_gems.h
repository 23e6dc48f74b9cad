#pragma once

namespace quillmar {

/// Pays one of the tournament's prices: from the shop record's gems when they cover it, else from the player's.
/// False, with nothing taken, when neither does.
bool TryPayTournamentGems(int price);

}  // namespace quillmar
