"""Saved games that something else has spoiled."""

import contextlib
import os
import random
import shutil
import sqlite3

from game import PROFILES, Game, require
from player import go_home, progress, tour

GARBAGE = {
    "text": '\x01{"%s{0}<骑,;:',
    "shape": '[{"level":-7,"unitType":99,"equipments":[{"equipmentIndex":-3}]},{}]',
    "digits": "9223372036854775807",
    "lowest": -(2**31),
    "highest": 2**31 - 1,
}
SAMPLE = (("u_units_data", "shape"), ("u_units_data", "text"), ("game_res_gold", "lowest"), ("level_unit_miner", "lowest"),
          ("campaign0", "text"))
NOBODY = 65534
BATTLES = ("9", "ranked", "Tournament/Meadow")


def saved_twice(playtest, folder):
    """The second start takes the backup. Gives the state there."""
    for profile in (PROFILES["rich"], None):
        with Game(playtest, folder, profile=profile) as game:
            state = game.do("wait 1")
    return state


def lived_in(playtest, folder):
    """Plays until most kinds of entry are stored. Gives the state at the next start."""
    chance = random.Random(1)
    with Game(playtest, folder, profile=PROFILES["rich"]) as game:
        tour(game, chance)
        for battle in BATTLES:
            game.do(f"battle {battle}", "autoplay 3600")
            go_home(game, chance)
        game.do("monkey 1500")
        go_home(game, chance)
    with Game(playtest, folder) as game:
        return game.do("wait 1")


def spoil_entry(playtest, folder, original, before, key, garbage):
    shutil.copytree(original / "data", folder / "data")
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.db")) as store, store:
        changed = store.execute("UPDATE prefs SET value = ? WHERE key = ?", (garbage, key)).rowcount
    require(changed, f"there is no entry {key}")
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.backup.db")) as backup:
        kept = backup.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    with Game(playtest, folder) as game:
        state = game.do("wait 1")
        if f"{key}.broken" in state["prefs"]:
            require(any("saved game was damaged" in text["text"] for text in state["texts"]), "the player was not told")
            came_back = f'"{key}" was taken from the backup' in game.log()
            require(not kept or came_back, f"{key} did not come back from the backup")
        after = progress(state)
        # A pass whose last payday is unreadable pays today again, so a balance may grow.
        lost = [other for other, value in progress(before).items() if other != key and after.get(other, -1) < value]
        require(not lost, f"other progress was lost: {lost}")
        tour(game, random.Random(1))


def entry_trials(options, folder):
    before = (lived_in if options.long else saved_twice)(options.playtest, folder)
    cases = [(key, kind) for kind in GARBAGE for key in before["prefs"]] if options.long else SAMPLE
    return [(f"{key.replace('/', '_')}-{kind}", spoil_entry, (folder, before, key, GARBAGE[kind])) for key, kind in cases]


def truncate_store(playtest, folder, share, with_backup):
    before = progress(saved_twice(playtest, folder))
    for name in ("prefs.db",) if with_backup else ("prefs.db", "prefs.backup.db"):
        file = folder / "data" / name
        os.truncate(file, int(file.stat().st_size * share))
    with Game(playtest, folder) as game:
        state = game.do("wait 3")
        require(any("was damaged" in text["text"] for text in state["texts"]), "the player was not told")
        require(not with_backup or progress(state) == before, f"the backup did not come back: {progress(state)}")
        require(any(folder.glob("data/prefs.db.damaged-*")), "the damaged file was not kept")
        go_home(game, random.Random(1))


def read_only_folder(playtest, folder):
    """The game must refuse to start, say why, and leave the saves as they are."""
    before = progress(saved_twice(playtest, folder))
    data = folder / "data"
    paths = [data, *data.rglob("*")]
    for path in paths:
        path.chmod(0o555)
    folder.parent.chmod(0o755)
    # Permissions do not bind root. The program's own folder may be closed to others, so it is passed as an open file.
    with playtest.open("rb") as program:
        unprivileged = {"user": NOBODY, "pass_fds": [program.fileno()]} if os.geteuid() == 0 else {}
        command = f"/proc/self/fd/{program.fileno()}" if unprivileged else playtest
        with Game(command, folder, **unprivileged) as game:
            status = game.quit()
    for path in paths:
        path.chmod(0o755)
    require(status == 1 and "cannot write to the data folder" in game.log(), game.last_words())
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == before, "the progress changed")


def second_copy(playtest, folder):
    """A second copy on the same folder must be refused, even when all but the saves themselves is removed."""
    before = progress(saved_twice(playtest, folder))
    with Game(playtest, folder) as first:
        first.do("wait 1")
        for path in (folder / "data").iterdir():
            if not path.name.startswith("prefs."):
                shutil.rmtree(path) if path.is_dir() else path.unlink()
        with Game(playtest, folder) as second:
            status = second.quit()
        require(status == 1 and "another copy of the game is using" in second.log(), second.last_words())
        require(progress(first.do("wait 1")) == before, "the first copy lost progress")


def store_trials(options, _):
    shares = (0, 0.001, 0.1, 0.3, 0.5, 0.7, 0.9) if options.long else (0, 0.9)
    trials = [(f"cut-{share}-{'backup' if with_backup else 'both'}", truncate_store, (share, with_backup))
              for share in shares for with_backup in (True, False)]
    return [*trials, ("read-only", read_only_folder, ()), ("second-copy", second_copy, ())]
