"""Starts that restore the saved game from its backup and are killed before the player has read why."""

import shutil

from game import Game, require
from saves import saved_twice

RESTORED = "Your saved game was damaged, so its backup was restored."
FRAMES = 60  # the first second
SHOWN_SECONDS = 10  # longer than a notice is on screen


def shows(state, words):
    return any(text["text"].startswith(words) for text in state["texts"])


def killed_at(playtest, folder, original, frames):
    """The start that restores is killed after `frames` frames: the next start tells the player, and once the notice
    has been on screen for its time, the start after that says nothing more."""
    shutil.copytree(original / "data", folder / "data")
    (folder / "data/prefs.db").write_bytes(b"this is no saved game")
    with Game(playtest, folder) as game:
        game.do(f"wait {frames / 60}")
        game.kill()
    with Game(playtest, folder) as game:
        require(shows(game.do("wait 1"), RESTORED), f"the notice was lost in a kill after {frames} frames")
        game.do(f"wait {SHOWN_SECONDS}")
    with Game(playtest, folder) as game:
        require(not shows(game.do("wait 1"), RESTORED), "a notice that was seen was told again")


def trials(options, folder):
    saved_twice(options.playtest, folder / "original")
    frames = range(FRAMES + 1) if options.long else (0, 1, 24)
    return [(f"killed-at-{count}", killed_at, (folder / "original", count)) for count in frames]
