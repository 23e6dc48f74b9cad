"""Starts that restore the saved game from its backup and are killed before the player has read why."""

import shutil

from game import Game, require
from player import progress
from saves import saved_twice

RESTORED = "Your saved game was damaged, so its backup was restored."
FRAMES = 60  # the first second
SHOWN_SECONDS = 10  # longer than a notice is on screen


def shows(state, words):
    return any(text["text"].startswith(words) for text in state["texts"])


def damaged_copy(folder, original):
    shutil.copytree(original / "data", folder / "data")
    (folder / "data/prefs.db").write_bytes(b"this is no saved game")


def restored(playtest, folder, original):
    """The progress that the backup brings back, as a start that is not killed finds it."""
    damaged_copy(folder, original)
    with Game(playtest, folder) as game:
        return progress(game.do("wait 1"))


def killed_at(playtest, folder, original, before, frames):
    """The start that restores is killed after `frames` frames: the next start has the backup's progress and tells the
    player, and once the notice has been on screen for its time, the start after that says nothing more."""
    damaged_copy(folder, original)
    with Game(playtest, folder) as game:
        game.do(f"wait {frames / 60}")
        game.kill()
    with Game(playtest, folder) as game:
        state = game.do("wait 1")
        require(shows(state, RESTORED), f"the notice was lost in a kill after {frames} frames")
        require(progress(state) == before, f"progress was lost: {progress(state)}")
        game.do(f"wait {SHOWN_SECONDS}")
    with Game(playtest, folder) as game:
        require(not shows(game.do("wait 1"), RESTORED), "a notice that was seen was told again")


def trials(options, folder):
    original = folder / "original"
    saved_twice(options.playtest, original)
    before = restored(options.playtest, folder / "control", original)
    shutil.rmtree(folder / "control")
    frames = range(FRAMES + 1) if options.long else (0, 1, 24)
    return [(f"killed-at-{count}", killed_at, (original, before, count)) for count in frames]
