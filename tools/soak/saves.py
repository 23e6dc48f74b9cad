"""Saved games that something else has spoiled."""

import contextlib
import os
import random
import shutil
import sqlite3
from pathlib import Path

from game import PROFILES, Game, require
from player import go_home, progress, tour

GARBAGE = {
    "text": '\x01{"%s{0}<骑,;:',
    "word": "abc",
    "fraction": 0.5,
    "wide": "1e999",
    "shape": '[{"level":-7,"unitType":99,"equipments":[{"equipmentIndex":-3}]},{}]',
    "digits": "9223372036854775807",
    "lowest": -(2**31),
    "highest": 2**31 - 1,
}
# Whole numbers in their range and well-formed records may be what the game means, and be mended by it; these never are.
MEANINGLESS = ("text", "word", "fraction", "wide", "digits")
SAMPLE = (("u_units_data", "shape"), ("u_units_data", "text"), ("game_res_gold", "lowest"), ("level_unit_miner", "lowest"),
          ("campaign0", "text"), ("completed_third_tutorial", "word"), ("is_migration_level_and_unlock_mode", "wide"),
          ("last_day_login", "fraction"))
NOBODY = 65534
TOLD = {
    "restored": "Part of your saved game was damaged, so that part was taken from its backup.",
    "reset": "Part of your saved game was damaged and had no good backup, so that part starts again.",
    "missing": "Your saved game could not be found or opened, so its backup was restored.",
    "missing-afresh": "Your saved game could not be found, and its backup was damaged, so a new one has begun.",
    "full": "Your progress cannot be saved: the disk is full.",
    "removed": "Your progress cannot be saved where it was: its folder was removed.",
    "read-only": "Your progress cannot be saved for the next start: its folder was made read-only.",
    "again": "Saving works again. No progress was lost.",
}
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


def told(state, what):
    return any(text["text"].startswith(TOLD[what]) for text in state["texts"])


def unspoiled_start(playtest, folder, original):
    """The state of a start on a copy of the saves, for what a start changes by itself."""
    shutil.copytree(original / "data", folder / "data")
    with Game(playtest, folder) as game:
        return game.do("wait 1")


def nothing_spoiled(playtest, folder, original):
    """Every entry as the game itself wrote it reads in its declared form."""
    state = unspoiled_start(playtest, folder, original)
    broken = [key for key in state["prefs"] if key.endswith(".broken")]
    require(not broken and not told(state, "restored") and not told(state, "reset"), f"taken for damaged: {broken}")


def spoil_entry(playtest, folder, original, before, control, key, kind):
    garbage = GARBAGE[kind]
    shutil.copytree(original / "data", folder / "data")
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.db")) as store, store:
        changed = store.execute("UPDATE prefs SET value = ? WHERE key = ?", (garbage, key)).rowcount
    require(changed, f"there is no entry {key}")
    with contextlib.closing(sqlite3.connect(folder / "data/prefs.backup.db")) as backup:
        kept = backup.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    with Game(playtest, folder) as game:
        state = game.do("wait 1")
        if f"{key}.broken" in state["prefs"]:
            require(told(state, "restored") or told(state, "reset"), "the player was not told")
            came_back = f'"{key}" was taken from the backup' in game.log()
            require(not kept or came_back, f"{key} did not come back from the backup")
        elif kind in MEANINGLESS:
            # Text or a fraction where no such value can be meant: left as it was, or made anew as by any start.
            # Anything else is a change that nobody was told of.
            now = state["prefs"].get(key)
            require(now in (garbage, control["prefs"].get(key)), f"{key} became {now!r} in silence")
        after = progress(state)
        # A pass whose last payday is unreadable pays today again, so a balance may grow.
        lost = [other for other, value in progress(before).items() if other != key and after.get(other, -1) < value]
        require(not lost, f"other progress was lost: {lost}")
        tour(game, random.Random(1))


def entry_trials(options, folder):
    before = (lived_in if options.long else saved_twice)(options.playtest, folder)
    control = unspoiled_start(options.playtest, folder / "control", folder)
    shutil.rmtree(folder / "control")
    cases = [(key, kind) for kind in GARBAGE for key in before["prefs"]] if options.long else SAMPLE
    spoiled = [(f"{key.replace('/', '_')}-{kind}", spoil_entry, (folder, before, control, key, kind))
               for key, kind in cases]
    return [("unspoiled", nothing_spoiled, (folder,)), *spoiled]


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


def missing_store(playtest, folder, in_its_place):
    """A store deleted, or something else in its place, while the backup of the last start is there."""
    before = progress(saved_twice(playtest, folder))
    data = folder / "data"
    for name in ("prefs.db", "prefs.db-wal", "prefs.db-shm"):
        (data / name).unlink(missing_ok=True)
    if in_its_place == "folder":
        (data / "prefs.db").mkdir()
    for start in range(2):  # the next start must not take a blank backup either
        with Game(playtest, folder) as game:
            state = game.do("wait 3")
            require(start > 0 or told(state, "missing"), "the player was not told")
            require(progress(state) == before, f"the backup did not come back: {progress(state)}")
            go_home(game, random.Random(1))


def missing_store_damaged_backup(playtest, folder):
    """A store deleted while the backup beside it no longer reads: no first start in silence, and the backup's bytes
    outlive the starts that follow."""
    saved_twice(playtest, folder)
    data = folder / "data"
    for name in ("prefs.db", "prefs.db-wal", "prefs.db-shm"):
        (data / name).unlink(missing_ok=True)
    backup = data / "prefs.backup.db"
    spoiled = backup.read_bytes()[:100] + b"\0" * 900
    backup.write_bytes(spoiled)
    for start in range(2):
        with Game(playtest, folder) as game:
            state = game.do("wait 3")
            require(start > 0 or told(state, "missing-afresh"), "the player was not told")
            go_home(game, random.Random(1))
        require(any(kept.read_bytes() == spoiled for kept in data.glob("prefs.db.damaged-*")), "the backup was lost")


def small_disk(playtest, folder, size, filled=False):
    """A program that runs the game with its data folder on a disk of `size` of its own, which only the game sees. The
    saves are copied onto it first, and off it into `after` when the game ends; no mount outlives the game. A `filled`
    disk has no room left when the game starts."""
    data, after = folder / "data", folder / "after"
    wrapper = folder / "small-disk.sh"
    wrapper.write_text(f"""#!/bin/sh
set -e
kept=$(mktemp -d)
cp -a '{data}/.' "$kept"
mount --make-rprivate /
mount -t tmpfs -o size={size} quillmar '{data}'
cp -a "$kept/." '{data}'
{"dd if=/dev/zero of='" + str(data) + "/filler' bs=64k 2>/dev/null || true" if filled else ""}
status=0
'{playtest}' "$@" || status=$?
rm -f '{data}/filler'
rm -rf '{after}' && mkdir -p '{after}' && cp -a '{data}/.' '{after}'
rm -rf "$kept"
exit $status
""")
    wrapper.chmod(0o755)
    return ["unshare", "-m", wrapper]


def full_disk(playtest, folder):
    """The disk fills up while the game plays: it says so at once, and loses nothing once there is room again."""
    if os.geteuid() != 0:
        return  # a disk of its own needs root
    saved_twice(playtest, folder)
    with Game(playtest, folder, launcher=small_disk(playtest, folder, "8m")) as game:
        game.do("wait 1")
        filler = Path(f"/proc/{game.process.pid}/root") / (folder / "data/filler").relative_to("/")
        with contextlib.suppress(OSError), filler.open("wb") as block:
            while True:
                block.write(b"x" * 65536)
                block.flush()
        states = [game.do("wait 1")]
        for battle in ("3", "survival"):  # each leaves rewards and counters to be saved
            states.append(game.do(f"battle {battle}", "autoplay 3600"))
            states.append(go_home(game, random.Random(1)))
        if "database or disk is full" in game.log():
            require(any(told(state, "full") for state in states), "the full disk was not told")
        filler.unlink()
        state = game.do("wait 2")
        require(not any(told(state, "full") for state in states) or told(state, "again"), "saving did not start again")
        last = progress(game.do("wait 1"))
    shutil.rmtree(folder / "data")
    (folder / "after").rename(folder / "data")
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == last, "progress made while the disk was full was lost")


def full_at_start(playtest, folder):
    """The game starts on a full disk: it says why it cannot, and the store stays as it was for the next start."""
    if os.geteuid() != 0:
        return  # a disk of its own needs root
    before = progress(saved_twice(playtest, folder))
    with Game(playtest, folder, launcher=small_disk(playtest, folder, "8m", filled=True)) as game:
        status = game.quit()
    require(status == 1 and "the disk is full" in game.log(), game.last_words())
    shutil.rmtree(folder / "data")
    (folder / "after").rename(folder / "data")
    with Game(playtest, folder) as game:
        state = game.do("wait 1")
        require(progress(state) == before, f"the store gave way to the backup: {progress(state)}")
        require(not any("was damaged" in text["text"] for text in state["texts"]), "a whole store was taken for damaged")


def removed_folder(playtest, folder):
    """The data folder is removed while the game plays: it says so at once, and writes the saves anew."""
    saved_twice(playtest, folder)
    with Game(playtest, folder) as game:
        game.do("wait 1")
        shutil.rmtree(folder / "data")
        state = game.do("wait 1.5")
        require(told(state, "removed"), "the removed folder was not told")
        state = game.do("wait 2")
        require(told(state, "again"), "saving did not start again")
        tour(game, random.Random(1))
        last = progress(game.do("wait 1"))
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == last, "the saves were not written anew")


def folder_made_read_only(playtest, folder):
    """The data folder is made read-only while the game plays: it says so at once, and says when that has passed."""
    saved_twice(playtest, folder)
    data = folder / "data"
    owner = os.geteuid()
    if owner == 0:  # permissions do not bind root
        for path in (data, *data.rglob("*")):
            os.chown(path, NOBODY, NOBODY)
        folder.chmod(0o777)
        folder.parent.chmod(0o755)
    with playtest.open("rb") as program:
        unprivileged = {"user": NOBODY, "pass_fds": [program.fileno()]} if owner == 0 else {}
        command = f"/proc/self/fd/{program.fileno()}" if unprivileged else playtest
        with Game(command, folder, **unprivileged) as game:
            game.do("wait 1")
            data.chmod(0o555)
            state = game.do("wait 1.5")
            data.chmod(0o755)
            require(told(state, "read-only"), "the read-only folder was not told")
            state = game.do("wait 2")
            require(told(state, "again"), "saving was not said to work again")
            tour(game, random.Random(1))
            last = progress(game.do("wait 1"))
    if owner == 0:
        for path in (data, *data.rglob("*")):
            os.chown(path, 0, 0)
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == last, "progress made while the folder was read-only was lost")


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
    missing = [(f"missing-{place}", missing_store, (place,)) for place in ("none", "folder")]
    return [*trials, *missing, ("missing-damaged-backup", missing_store_damaged_backup, ()),
            ("read-only", read_only_folder, ()), ("second-copy", second_copy, ()),
            ("full-disk", full_disk, ()), ("full-at-start", full_at_start, ()), ("removed-folder", removed_folder, ()),
            ("made-read-only", folder_made_read_only, ())]
