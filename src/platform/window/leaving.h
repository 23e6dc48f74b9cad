#pragma once

#include <functional>

/// Leaving the game: the player closes its window, or the game quits by itself. Whatever must not be lost without a
/// word (progress that could not be saved) may hold the close until the player has answered.
namespace engine::leaving {

/// Asked, in the frame after a request to leave, whether the game may close now. When it may not, the hold has asked
/// the player, whose answer calls Go, or leaves the game running.
using Hold = std::function<bool()>;

/// Replaces the hold; with none, every request goes through. Cleared with the scene.
void SetHold(Hold hold);

/// Asks to leave, as closing the window does. Asking again while the player is asked asks the hold again.
void Ask();

/// Leaves without asking the hold.
void Go();

/// Whether a request waits for the next frame.
bool Asked();

/// Whether the game is to close now.
bool Decided();

}  // namespace engine::leaving
