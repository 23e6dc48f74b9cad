#pragma once

namespace quillmar {

/// The developer's keys during a battle: 1 to 7 spawn enemy units, G adds gold, Z, X and B set the enemy's stance, J
/// and K kill the player's and the enemy's army, and P wins. They do nothing without the developer setting.
void PollDebugKeys();

}  // namespace quillmar
