"""Saved games that something else has spoiled."""

import collections
import contextlib
import fnmatch
import json
import os
import random
import shutil
import sqlite3
import subprocess
import tempfile
import threading
from pathlib import Path

from game import PROFILES, Fault, Game, require
from player import BALANCES, go_home, progress, tour

GARBAGE = {
    "empty": "",
    "text": '\x01{"%s{0}<骑,;:',
    "word": "abc",
    "fraction": 0.5,
    "wide": "1e999",
    "list": "[]",
    "record": "{}",
    "bytes": b"\xff\xfe\x00\x80\xc3(garbage\xa0\xa1",  # kept as a blob: not text at all
    "shape": '[{"level":-7,"unitType":99,"equipments":[{"equipmentIndex":-3}]},{}]',
    "digits": "9223372036854775807",
    "lowest": -(2**31),
    "highest": 2**31 - 1,
    # The edges of the ranges: no amount, level or counter below 0, no level of 0, no record that is null or holds a
    # field out of its range, and no moment before the game's first start nor ahead of the clock (the runs are on
    # 2026-03-02), each kept as the game keeps a moment.
    "minus-one": -1,
    "zero": 0,
    "null": "null",
    "1970": "86400000",  # 1970-01-02
    "tomorrow": "1772571600000",  # 2026-03-03T21:00:00Z, beyond the clock's slack of a day
    "2099": "4070908800000",  # 2099-01-01
    "off-range": '{"level":-3,"difficulty":7,"time":-5,"tier":-9,"crownsNormal":-1,"marks":[],"items":[]}',
}
# Whole numbers may be what the game means, even for progress, and be acted on or mended by it: those in their range.
WHOLE = ("lowest", "highest", "minus-one", "zero")
# The four entries whose empty text once took progress away in silence, a few of each other kind, and edges of ranges.
SAMPLE = (("campaign0", "empty"), ("u_units_data", "empty"), ("u_units_data", "list"), ("last_spin_time", "empty"),
          ("last_day_login", "empty"), ("u_units_data", "shape"), ("u_units_data", "bytes"), ("game_res_gold", "lowest"),
          ("level_unit_miner", "record"), ("campaign0", "text"), ("completed_third_tutorial", "word"),
          ("is_migration_level_and_unlock_mode", "wide"), ("daily_gift_claim", "fraction"),
          ("game_res_gold", "minus-one"), ("game_res_lv_normal", "zero"), ("level_unit_miner", "highest"),
          ("claims_marked", "null"), ("campaign0", "null"), ("campaign0", "off-range"), ("last_spin_time", "2099"),
          ("last_day_login", "tomorrow"), ("recharging_energy_start_time", "1970"))
# What a player would miss beyond the balances and levels: a damaged one that is left as it was reads as something else.
MISSED = ("campaign", "u_units_data", "last_day_login", "last_spin_time", "total_day_login", "daily_", "weekly_",
          "is_unlocked_feature_", "tournament", "rewards_owed", "spin_prize_owed", "ReduvazAvoza")
# Entries whose value the game itself writes for "not known yet" (the device may answer so), and then asks the device for
# again: that value is no damage, and the answer that follows is no silent change.
ASKED_AGAIN = {"key_ads_identify": ""}
NOBODY = 65534
# What the popup on leaving says of a store that another program holds.
HELD = "Another program is using your saved game"
TOLD = {
    "restored": "Part of your saved game was damaged, so that part was taken from its backup.",
    "reset": "Part of your saved game was damaged and had no good backup, so that part starts again.",
    "missing": "Your saved game could not be found or opened, so its backup was restored.",
    "missing-afresh": "Your saved game could not be found, and its backup was damaged, so a new one has begun.",
    "full": "Your progress cannot be saved: the disk is full.",
    "removed": "Your progress cannot be saved where it was: your saved game or its folder was removed.",
    "read-only": "Your progress cannot be saved for the next start: its folder was made read-only.",
    "again": "Saving works again. No progress was lost.",
    "left": "Last time the game was closed while your progress could not be saved",
    "held": "Your progress cannot be saved just now: another program is using your saved game.",
}
BATTLES = ("9", "ranked", "Tournament/Meadow")
# A skin bought beyond the first of each kind, so that a roster started again shows.
BOUGHT_SKIN = [{"unitType": 1, "level": 8, "equipments": [
    {"equipmentType": 0, "unlockedIndexes": [0, 2], "equipmentIndex": 2, "skinName": "Head/2"},
    {"equipmentType": 1, "unlockedIndexes": [0], "equipmentIndex": 0, "skinName": "Left_hand/0"}]}]
# The saves are begun the day before the last run, so that the backup, taken as the last run starts, is of yesterday.
YESTERDAY = "2026-03-01T09:00:00Z"
OWNER = {**PROFILES["rich"], "u_units_data": json.dumps(BOUGHT_SKIN),
         "last_spin_time": "1772355600000"}  # yesterday's free spin is spent
# The last run claims the day's gift and spends the day's free spin: the store is ahead of its backup.
LAST_RUN = ("until PopupDailyGift/Panel/closeButton", "wait 1", "tap Day2",  # the second day's, offered at the start
            "until PopupRewardGift/btnReward", "wait 1", "tap PopupRewardGift/btnReward", "wait 1",
            "tap MainMenu/btnSpin", "until PopupSpin/closeButton", "wait 1", "tap btnSpinFree",
            "until PopupSpin1/btnReward", "wait 1", "tap PopupSpin1/btnReward", "until PopupSpin/closeButton", "wait 1",
            "tap PopupSpin/closeButton", "wait 1")


class Damage(Fault):
    """A fault of one kind, for the tally."""

    def __init__(self, kind, problem):
        super().__init__(f"{kind}: {problem}")
        self.kind = kind


def demand(condition, kind, problem):
    if not condition:
        raise Damage(kind, problem)


class Tally:
    """The trials of a suite and their faults by kind, and by the value written where there is one, for the report at
    its end."""

    def __init__(self):
        self.lock = threading.Lock()
        self.trials = 0
        self.keys = set()
        self.values = collections.defaultdict(lambda: [0, 0])  # trials and faults
        self.faults = collections.Counter()

    def judged(self, function, case=None):
        def trial(*arguments):
            failed = True
            try:
                function(*arguments)
                failed = False
            except Fault as fault:
                with self.lock:
                    self.faults[getattr(fault, "kind", "other")] += 1
                raise
            finally:
                with self.lock:
                    self.trials += 1
                    if case:
                        self.keys.add(case[0])
                        self.values[case[1]][0] += 1
                        self.values[case[1]][1] += failed
        return trial

    def report(self):
        faults = ", ".join(f"{kind} {count}" for kind, count in sorted(self.faults.items())) or "none"
        lines = [f"{self.trials} trials" + (f", {len(self.keys)} entries x {len(self.values)} values" if self.keys else ""),
                 f"  faults by kind: {faults}"]
        if self.values:
            lines.append(f"  {'value':<10} {'trials':>7} {'faults':>7}")
            lines += [f"  {kind:<10} {trials:>7} {failed:>7}" for kind, (trials, failed) in self.values.items()]
        return "\n".join(lines)


TALLIES = collections.defaultdict(Tally)


def standing(state):
    """What the player has to show for the game: balances, levels, the campaign, the skins and the day's claims."""
    prefs = state["prefs"]
    kept = ("campaign", "u_units_data", "daily_gift_claim", "last_day_login", "last_spin_time")
    return {**progress(state), **{key: value for key, value in prefs.items() if key.startswith(kept)}}


def last_run(playtest, folder, **options):
    """The day after the saves were begun: the day's gift and free spin are taken. Gives the state at its end."""
    with Game(playtest, folder, **options) as game:
        game.do(*LAST_RUN)
        state = game.do("wait 1")
    demand(state["prefs"].get("daily_gift_claim") == 1, "setup", "the day's gift was not claimed")
    return state


def lived(playtest, folder, **options):
    """Two starts of an owner with a bought skin, a day apart. Gives the progress after the first start, which the
    backup holds, and the standing after the second."""
    with Game(playtest, folder, profile=OWNER, now=YESTERDAY, **options) as game:
        first = game.do("wait 1")
    return progress(first), standing(last_run(playtest, folder, **options))


def saved_twice(playtest, folder):
    """The second start takes the backup, on the same day, so that it holds what the store holds. Gives the state
    there."""
    for profile in (OWNER, None):
        with Game(playtest, folder, profile=profile) as game:
            state = game.do("wait 1")
    return state


def saved_a_day_apart(playtest, folder):
    """The saves begun yesterday; the last run today is ahead of the backup. Gives the state at its end."""
    with Game(playtest, folder, profile=OWNER, now=YESTERDAY) as game:
        game.do("wait 1")
    return last_run(playtest, folder)


def lived_in(playtest, folder):
    """Plays until most kinds of entry are stored. Gives the state at the end of the last run."""
    chance = random.Random(1)
    with Game(playtest, folder, profile=OWNER, now=YESTERDAY) as game:
        tour(game, chance)
        for battle in BATTLES:
            game.do(f"battle {battle}", "autoplay 3600")
            go_home(game, chance)
        game.do("monkey 1500")
        go_home(game, chance)
    return last_run(playtest, folder)


def told(state, what):
    return any(text["text"].startswith(TOLD[what]) for text in state["texts"])


class Watched:
    """A game whose every answer is looked at for what the player was told about damage to the saves."""

    def __init__(self, game):
        self.game = game
        self.told = False

    def do(self, *commands):
        """Long waits are looked into every second, as a notice stays on the screen for a few."""
        pieces, state = [[]], None
        for command in commands:
            words = command.split()
            if words[0] == "wait" and float(words[1]) > 1:
                seconds = float(words[1])
                pieces[-1].append("wait 1")
                pieces += [["wait 1"] for _ in range(int(seconds) - 1)]
                pieces.append([f"wait {seconds - int(seconds)}"] if seconds > int(seconds) else [])
            else:
                pieces[-1].append(command)
        for piece in pieces:
            if piece or state is None:
                state = self.game.do(*piece)
                self.told |= told(state, "restored") or told(state, "reset")
        return state


def spoiled(path, key, garbage):
    """Writes the garbage in place of the entry, or as a new one. Gives whether it was there before."""
    with contextlib.closing(sqlite3.connect(path)) as store, store:
        if store.execute("UPDATE prefs SET value = ? WHERE key = ?", (garbage, key)).rowcount:
            return True
        store.execute("INSERT INTO prefs (key, value) VALUES (?, ?)", (key, garbage))
        return False


def stored_value(path, key):
    with contextlib.closing(sqlite3.connect(path)) as store:
        row = store.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return row[0] if row else None


def forms_of(game):
    """The game's own list of the stored entries' forms, and of those that do not read in theirs."""
    game.send("forms")
    return json.loads(game.process.stdout.readline())


def toured(playtest, folder):
    """A start on the saves in `folder`, and a look at everything. Gives the state at the start, the state at the end
    with the game's list of forms and of the entries that do not read in theirs, and whether the player was told of
    damage."""
    with Game(playtest, folder) as game:
        watched = Watched(game)
        first = watched.do("wait 1")
        tour(watched, random.Random(1))
        last = {**watched.do("wait 1"), **forms_of(game)}
        return first, last, watched.told, game.log()


def brief(value, length=60):
    text = repr(as_read(value))
    return text if len(text) <= length else f"{text[:length]}...'"


def as_read(value):
    """A value as the state gives it back: a blob is text with its bytes that are not UTF-8 replaced."""
    return value.decode(errors="replace") if isinstance(value, bytes) else value


def copy_saves(original, folder):
    """The saves without the notices that wait to be shown, so that whatever a trial is told, it is told of itself."""
    shutil.copytree(original / "data", folder / "data", ignore=shutil.ignore_patterns("prefs.notices"))


def unspoiled_start(playtest, folder, original):
    """The state at the start and after a tour on a copy of the saves, for what a start and a tour change by
    themselves."""
    copy_saves(original, folder)
    return toured(playtest, folder)


def nothing_spoiled(playtest, folder, original):
    """Every entry as the game itself wrote it reads in its declared form, and a tour goes the same way every time."""
    first, last, was_told, _ = unspoiled_start(playtest, folder, original)
    broken = [key for key in last["prefs"] if key.endswith(".broken")]
    demand(not broken and not was_told, "taken for damaged", f"{broken}")
    _, again, _, _ = unspoiled_start(playtest, folder / "again", original)
    differ = {key for key in {*last["prefs"], *again["prefs"]} if last["prefs"].get(key) != again["prefs"].get(key)}
    demand(not differ, "setup", f"two tours of the same saves differ in {sorted(differ)}")


def spoil_entry(playtest, folder, original, before, control, forms, key, kind):
    """The entry replaced by garbage. What the game does not take for damage must leave it and its play as they were
    with the saves unspoiled; what it does is told, and comes from the backup when that holds a copy."""
    garbage = GARBAGE[kind]
    copy_saves(original, folder)
    spoiled(folder / "data/prefs.db", key, garbage)
    kept = stored_value(folder / "data/prefs.backup.db", key)
    first, last, was_told, log = toured(playtest, folder)
    broken = {other for other in last["prefs"] if other.endswith(".broken")}
    if broken:
        demand(was_told, "not told", f"{sorted(broken)} with no word to the player")
        came_back = f'"{key}" was taken from the backup' in log
        demand(f"{key}.broken" not in broken or kept is None or came_back, "not restored",
               f"{key} did not come back from the backup")
    elif not (kind in WHOLE or kind == "digits" and forms.get(key) == "text"):  # a number the game may mean and act on
        demand(not was_told, "told of nothing", "the player was told of damage that nobody kept")
        now, then = last["prefs"].get(key), control["prefs"].get(key)
        asked_again = ASKED_AGAIN.get(key) == garbage  # the game's own "not known yet", which it asks for anew
        demand(now in (as_read(garbage), then) or asked_again, "silent change",
               f"{key} became {brief(now)}, with no word")
        # Left as it was is fine for an entry that can mean it; not for progress, nor for a number's place.
        form = last["forms"].get(key)  # as declared beside this entry: a rule may depend on other entries
        number = form in ("wholenumber", "fraction")
        foreign = isinstance(garbage, (str, bytes)) and number or isinstance(garbage, float) and form == "wholenumber"
        meant = not key.startswith(MISSED) and not foreign
        # One that its form refuses waits, as it is, to be mended when the game reads it.
        waits = key in last["damaged"]
        demand(now == then or meant or waits, "silent change", f"{key} {brief(garbage)} was taken as it is, with no word")
        differ = sorted(other for other in {*last["prefs"], *control["prefs"]}
                        if other != key and last["prefs"].get(other) != control["prefs"].get(other))
        demand(not differ, "silent change", f"{key} {brief(garbage)} changed {differ} with no word")
    # What was claimed today stays claimed, whatever came back from yesterday's backup, and no day is counted twice.
    # A whole number in its range is the game's to act on, as above.
    in_range = kind in WHOLE and not broken and key not in last["damaged"]
    for mark in ("daily_gift_claim", "total_day_login") if not in_range else ():
        demand(last["prefs"].get(mark) == control["prefs"].get(mark), "paid twice",
               f"{mark} is {last['prefs'].get(mark)} after the damage, {control['prefs'].get(mark)} without")
    richer = [name for name in ("gold", "gem") if last["resources"][name] > control["resources"][name]]
    demand(not richer or in_range, "paid twice", f"more {richer} than without the damage")
    # What did not read is never what the backup keeps: it holds the good copy it had, or none.
    if f"{key}.broken" in broken or key in last["damaged"]:
        backed_up = stored_value(folder / "data/prefs.backup.db", key)
        # The same value of another kind (0.0 for 0) is what the game wrote since, not the damage.
        demand(not (type(backed_up) is type(garbage) and backed_up == garbage), "backup took damage",
               f"{key} {brief(garbage)} was copied into the backup")
    after = progress(first)
    # A pass whose last payday is unreadable pays today again, so a balance may grow.
    lost = [other for other, value in progress(before).items() if other != key and after.get(other, -1) < value]
    demand(not lost, "progress lost", f"{lost}")


def declared_forms(playtest, folder, original):
    """An entry for every form that the game declares, by its own list, with their kinds: those of the saves, and one
    for each declaration that none of them answers to."""
    copy_saves(original, folder)
    with Game(playtest, folder) as game:
        answer = forms_of(game)
    shutil.rmtree(folder)
    forms = answer["forms"]
    # A declaration that no stored entry answers to is tried on an entry of its own: its key, a sample key that its
    # rule matches, or one that its prefix begins.
    for declared in answer["declared"]:
        key = declared["key"] + ("sample" if declared["by"] == "prefix" else "")
        if declared["by"] == "prefix" and any(stored.startswith(declared["key"]) for stored in forms):
            continue
        forms.setdefault(key, declared["kind"])
    return forms


def entry_trials(options, folder):
    before = (lived_in if options.long else saved_a_day_apart)(options.playtest, folder)
    forms = declared_forms(options.playtest, folder / "forms", folder)
    _, control, _, _ = unspoiled_start(options.playtest, folder / "control", folder)
    shutil.rmtree(folder / "control")
    cases = [(key, kind) for kind in GARBAGE for key in forms] if options.long else SAMPLE
    if options.keys:
        cases = [(key, kind) for key, kind in cases if any(fnmatch.fnmatchcase(key, pattern) for pattern in options.keys)]
    tally = TALLIES["entries"]
    trials = [(f"{key.replace('/', '_')}-{kind}", tally.judged(spoil_entry, (key, kind)),
               (folder, before, control, forms, key, kind)) for key, kind in cases]
    return [("unspoiled", tally.judged(nothing_spoiled), (folder,)), *trials, *kept_trials(options, folder)]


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


def small_disk(playtest, folder, size, filled=False, room=None):
    """A program that runs the game with its data folder on a disk of `size` of its own, which only the game sees. The
    saves are copied onto it first, and off it into `after` when the game ends; no mount outlives the game. A `filled`
    disk has no room left when the game starts, or only `room` (such as "128K")."""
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
{"truncate -s -" + room + " '" + str(data) + "/filler'" if filled and room else ""}
status=0
'{playtest}' "$@" || status=$?
rm -f '{data}/filler'
rm -rf '{after}' && mkdir -p '{after}' && cp -a '{data}/.' '{after}'
rm -rf "$kept"
exit $status
""")
    wrapper.chmod(0o755)
    return ["unshare", "-m", wrapper]


def fill_up(game, folder):
    """Fills the small disk that only the running game sees, and gives the file that fills it."""
    filler = Path(f"/proc/{game.process.pid}/root") / (folder / "data/filler").relative_to("/")
    with contextlib.suppress(OSError), filler.open("wb") as block:
        while True:
            block.write(b"x" * 65536)
            block.flush()
    return filler


def full_disk(playtest, folder):
    """The disk fills up while the game plays: it says so at once, and loses nothing once there is room again."""
    if os.geteuid() != 0:
        return  # a disk of its own needs root
    saved_twice(playtest, folder)
    with Game(playtest, folder, launcher=small_disk(playtest, folder, "8m")) as game:
        game.do("wait 1")
        filler = fill_up(game, folder)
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
    require(status == 1 and "The disk is full, so your saved game cannot be opened." in game.log(), game.last_words())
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
    require(status == 1 and "Your saved game cannot be written: its folder is read-only." in game.log(), game.last_words())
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
        require(status == 1 and "Another copy of the game is using the folder of your saved game." in second.log(),
                second.last_words())
        require(progress(first.do("wait 1")) == before, "the first copy lost progress")


@contextlib.contextmanager
def unprivileged(playtest, folder):
    """Gives the command and the process options for games that run as a user whom permissions bind, on `folder`,
    which becomes theirs. Root is not bound by them, so it runs them as nobody; the program's own folder may be closed
    to others, so it is passed as an open file."""
    folder.mkdir(parents=True, exist_ok=True)
    if os.geteuid() != 0:
        yield playtest, {}
        return
    os.chown(folder, NOBODY, NOBODY)
    folder.parent.chmod(0o755)
    with playtest.open("rb") as program:
        yield f"/proc/self/fd/{program.fileno()}", {"user": NOBODY, "group": NOBODY, "extra_groups": [],
                                                    "pass_fds": [program.fileno()]}


def spoil_file(path, how):
    """Leaves the file unreadable for its permissions, missing or damaged. Gives the bytes it was left with."""
    if how == "unreadable":
        path.chmod(0)
    elif how == "missing":
        for name in (path.name, f"{path.name}-wal", f"{path.name}-shm"):
            (path.parent / name).unlink(missing_ok=True)
    elif how == "damaged":
        path.write_bytes(path.read_bytes()[:100] + b"\0" * 900)
    return path.read_bytes() if how == "damaged" else None


def store_beside_backup(playtest, folder, store, backup):
    """A start on a store that is unreadable for its permissions, missing or damaged, beside a good, a damaged or a
    missing backup, as a user whom permissions bind. A whole store is never set aside for its older backup: its start is
    refused, with words for what to do, and the next start has the last run's progress. Otherwise the backup comes back
    when it reads, or a new game begins; the player is told, and no damaged bytes are lost."""
    data = folder / "data"
    with unprivileged(playtest, folder) as (command, options):
        backed_up, last = lived(command, folder, **options)
        whole = (data / "prefs.db").read_bytes()
        damaged = [spoil_file(data / "prefs.backup.db", backup), spoil_file(data / "prefs.db", store)]
        with Game(command, folder, **options) as game:
            if store == "unreadable":
                status = game.quit()
                (data / "prefs.db").chmod(0o600)
                demand(status == 1 and "permission" in game.last_words().lower(), "not refused",
                       f"a store that cannot be opened for its permissions: {game.last_words()}")
            else:
                state = game.do("wait 3")
                fresh = backup != "good"
                want = {"missing": "missing-afresh" if backup == "damaged" else "missing",
                        "damaged": "reset" if fresh else "restored"}[store]
                words = (TOLD[want] if store == "missing" else "was damaged")
                demand(backup == "missing" and store == "missing" or any(words in text["text"] for text in state["texts"]),
                       "not told", f"no {words!r} for a {store} store beside a {backup} backup")
                # Today is a new day for the backup, which the start then begins: the day's marks move on.
                demand(fresh or progress(state) == backed_up, "not restored",
                       f"the backup did not come back: {progress(state)}")
                go_home(game, random.Random(1))
        kept = [path.read_bytes() for path in data.glob("prefs*") if path.is_file()]
        lost = [spoilt for spoilt in damaged if spoilt and spoilt not in kept]
        demand(not lost, "bytes lost", "a damaged file was not kept")
        if store == "unreadable":
            demand((data / "prefs.db").read_bytes() == whole, "set aside", "the whole store was changed or replaced")
            with Game(command, folder, **options) as game:
                now = standing(game.do("wait 1"))
            demand(now == last, "set aside", f"the last run's progress is gone: {now} in place of {last}")


LOCKS = {"unreadable-backup": ("prefs.backup.db", 0), "read-only-store": ("prefs.db", 0o444),
         "unreadable-folder": (".", 0o300), "closed-folder": (".", 0o600)}


def whole_store_locked(playtest, folder, lock):
    """A whole store beside a good backup, with a permission taken away from the store, the backup or the folder, as a
    user whom permissions bind: the start may be refused, but whatever it does, no progress is set aside for the older
    backup, and once the permission is back the next start has the last run's progress."""
    data = folder / "data"
    name, mode = LOCKS[lock]
    with unprivileged(playtest, folder) as (command, options):
        _, last = lived(command, folder, **options)
        whole = (data / "prefs.db").read_bytes()
        locked = data / name
        locked.chmod(mode)
        try:
            with Game(command, folder, **options) as game:
                game.send("wait 1")
                status = game.quit()
        finally:
            locked.chmod(0o755 if locked.is_dir() else 0o600)
        demand(status == 0 or len(game.last_words().splitlines()) > 1, "not told",
               f"refused without a word: {game.last_words()}")
        aside = [path.name for path in data.glob("prefs.db.damaged-*") if path.read_bytes() == whole]
        demand(not aside, "set aside", f"the whole store was set aside as {aside}")
        with Game(command, folder, **options) as game:
            now = standing(game.do("wait 1"))
        demand(now == last, "set aside", f"the last run's progress is gone: {now} in place of {last}")


def leave_unsaved(game, cause):
    """Plays a battle that saving cannot take, asks to leave, and quits without saving once told why. Gives the
    progress that was lost."""
    game.do("battle 3", "autoplay 3600")
    state = go_home(game, random.Random(1))
    state = game.do("quit", "wait 1")
    words = " ".join(text["text"] for text in state["texts"] if text["path"].startswith("PopupUnsaved"))
    demand("PopupUnsaved" in state["popups"] and "is not saved" in words and cause in words, "not told",
           f"left with unsaved progress and told {words!r}")
    game.send("tap PopupUnsaved/quitButton")
    demand(game.quit() == 0, "not closed", game.last_words())
    return progress(state)


def told_at_next_start(playtest, folder, before):
    """The start after leaving unsaved says so, and has the progress saved before."""
    with Game(playtest, folder) as game:
        state = game.do("wait 1")
        demand(told(state, "left"), "not told", "the next start did not say what was lost")
        demand(progress(state) == before, "progress lost", f"{progress(state)} in place of {before}")


def leaving_on_full_disk(playtest, folder):
    """The game is left while the disk is full: it says so before it closes, and the next start says what was lost."""
    if os.geteuid() != 0:
        return  # a disk of its own needs root
    before = progress(saved_twice(playtest, folder))
    with Game(playtest, folder, launcher=small_disk(playtest, folder, "8m")) as game:
        game.do("wait 1")
        fill_up(game, folder)
        leave_unsaved(game, "The disk is full")
    shutil.rmtree(folder / "data")
    (folder / "after").rename(folder / "data")
    told_at_next_start(playtest, folder, before)


def leaving_while_held(playtest, folder):
    """The game is left while another program holds the store in a write transaction: told before it closes, and at
    the next start."""
    before = progress(saved_twice(playtest, folder))
    with Game(playtest, folder) as game:
        game.do("wait 1")
        with contextlib.closing(sqlite3.connect(folder / "data/prefs.db", isolation_level=None)) as holder:
            holder.execute("BEGIN IMMEDIATE")
            leave_unsaved(game, HELD)
    told_at_next_start(playtest, folder, before)


# A whole store that the game may not use as it is, for a while: a rollback journal that may not be read, a store that
# another program holds in a transaction, a journal left by another user that may be read but not written. The words
# that each start is refused in, and the file they name.
KEPT_OUT = {
    "unreadable-journal": ("You have no permission to read your saved game.", "prefs.db-journal"),
    "held-by-another-program": ("Another program is using your saved game.", "prefs.db"),
    "journal-of-another-user": ("Your saved game cannot be written: one of its files may not be written.",
                                "prefs.db-wal"),
}
ANOTHER_USER = 65533


@contextlib.contextmanager
def kept_out(data, case, options):
    """Keeps the game out of the store at `data` as `case` says, until the end of the block."""
    owned = os.geteuid() == 0
    if case == "held-by-another-program":
        other = subprocess.Popen(["sqlite3", data / "prefs.db"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 text=True, **{key: value for key, value in options.items() if key != "pass_fds"})
        other.stdin.write("BEGIN IMMEDIATE;\nSELECT 'held';\n")
        other.stdin.flush()
        require(other.stdout.readline().strip() == "held", "the other program did not take the store")
        try:
            yield
        finally:
            other.communicate("ROLLBACK;\n.quit\n", timeout=60)
        return
    name, mode, content = {"unreadable-journal": ("prefs.db-journal", 0, os.urandom(700)),
                           "journal-of-another-user": ("prefs.db-wal", 0o644 if owned else 0o444, b"")}[case]
    path = data / name
    path.write_bytes(content)
    if owned:
        os.chown(path, *(ANOTHER_USER, ANOTHER_USER) if case == "journal-of-another-user" else (NOBODY, NOBODY))
    path.chmod(mode)
    try:
        yield
    finally:  # what the player does when told
        if owned:
            os.chown(path, NOBODY, NOBODY)
        path.chmod(0o600)


def whole_store_kept_out(playtest, folder, case):
    """A whole store beside a good backup that the game is kept out of, as a user whom permissions bind: the start is
    refused in the words of its own cause, naming the file, and moves nothing; once the player has done what it asks,
    the next two starts have the last run's progress, and so does the backup."""
    data = folder / "data"
    words, name = KEPT_OUT[case]
    with unprivileged(playtest, folder) as (command, options):
        _, last = lived(command, folder, **options)
        with kept_out(data, case, options):
            before = sorted(path.name for path in data.iterdir())
            with Game(command, folder, **options) as game:
                status = game.quit()
            told_why = words in game.log() and str(data / name) in game.log()
            demand(status == 1 and told_why, "not told", f"not refused in the words of its cause: {game.last_words()}")
            demand(sorted(path.name for path in data.iterdir()) == before, "set aside", "a refused start moved a file")
        for _ in range(2):
            with Game(command, folder, **options) as game:
                now = standing(game.do("wait 1"))
            demand(now == last, "set aside", f"the last run's progress is gone: {now} in place of {last}")
    with contextlib.closing(sqlite3.connect(f"file:{data / 'prefs.backup.db'}?mode=ro", uri=True)) as backup:
        kept = dict(backup.execute("SELECT key, value FROM prefs"))
    lost = {key: (value, kept.get(key)) for key, value in last.items() if as_read(kept.get(key)) != as_read(value)}
    demand(not lost, "backup", f"the backup does not hold the progress: {lost}")


def held_while_playing(playtest, folder):
    """Another program takes the store while the game plays: saving waits, told as that, and once the program lets go
    what was played since is saved."""
    data = folder / "data"
    with unprivileged(playtest, folder) as (command, options):
        lived(command, folder, **options)
        with Game(command, folder, **options) as game:
            game.do("wait 1")
            with kept_out(data, "held-by-another-program", options):
                states = [game.do("battle 3", "autoplay 3600"), go_home(game, random.Random(1)), game.do("wait 1.5")]
                demand(any(told(state, "held") for state in states), "not told", "the held store was not told")
            state = game.do("wait 2")
            demand(told(state, "again"), "not told", "saving was not said to work again")
            last = progress(game.do("wait 1"))
        with Game(command, folder, **options) as game:
            now = progress(game.do("wait 1"))
        demand(now == last, "lost", f"progress made while the store was held was lost: {now} in place of {last}")


def saved_thrice(playtest, folder, profile=OWNER):
    """Three starts on the same day, so that the backup and its older generation both hold what the store holds. Gives
    the state at the last."""
    for start in range(3):
        with Game(playtest, folder, profile=profile if start == 0 else None) as game:
            state = game.do("wait 1")
    return state


def held(path):
    """The balances and levels that a saved game or a backup holds, as stored. It is read from a copy, whose path is
    short enough for any reader."""
    with tempfile.TemporaryDirectory() as short:
        shutil.copy(path, Path(short) / "copy.db")
        with contextlib.closing(sqlite3.connect(Path(short) / "copy.db")) as store:
            rows = store.execute("SELECT key, value FROM prefs").fetchall()
    return {key: value for key, value in rows if key.startswith((*BALANCES, "game_res_lv_", "level_unit_"))}


def generations_hold(data, before):
    """The backup and its older generation both hold the progress."""
    for name in ("prefs.backup.db", "prefs.backup-1.db"):
        demand((data / name).is_file(), "backup lost", f"there is no {name}")
        demand(held(data / name) == before, "backup lost", f"{name} holds {held(data / name)}, not {before}")


def two_more_starts(playtest, folder, before, **options):
    """Two starts after the one that was tried: the progress is there at each, and the backups hold it."""
    for _ in range(2):
        with Game(playtest, folder, **options) as game:
            state = game.do("wait 1")
            demand(progress(state) == before, "progress lost", f"{progress(state)} in place of {before}")
    generations_hold(folder / "data", before)


def set_aside_and_restored(playtest, folder, spoil, words):
    """The store spoilt by `spoil`: the start sets it aside, brings the backup back and says `words`; saving works, and
    the next two starts keep the progress."""
    before = progress(saved_thrice(playtest, folder))
    data = folder / "data"
    spoilt = spoil(data / "prefs.db")
    with Game(playtest, folder) as game:
        state = game.do("wait 3")
        demand(any(words in text["text"] for text in state["texts"]), "not told", f"no {words!r}")
        demand(progress(state) == before, "not restored", f"the backup did not come back: {progress(state)}")
        state = go_home(game, random.Random(1))
        demand(not told(state, "full") and "cannot be saved" not in json.dumps(state["texts"]), "save fails",
               "saving fails after the restore")
    demand(any(path.read_bytes() == spoilt for path in data.glob("prefs.db.damaged-*")), "bytes lost",
           "the spoilt store was not kept")
    two_more_starts(playtest, folder, before)


def emptied(store):
    with contextlib.closing(sqlite3.connect(store)) as database, database:
        database.execute("DELETE FROM prefs")
    return store.read_bytes()


def foreign(store):
    """Another program's file, with a table named prefs of its own."""
    for name in (store.name, f"{store.name}-wal", f"{store.name}-shm"):
        (store.parent / name).unlink(missing_ok=True)
    with contextlib.closing(sqlite3.connect(store)) as database, database:
        database.execute("CREATE TABLE prefs (id INTEGER PRIMARY KEY, name TEXT, score INTEGER)")
        database.execute("INSERT INTO prefs (name, score) VALUES ('game_res_gold', 7)")
    return store.read_bytes()


def emptied_store(playtest, folder):
    set_aside_and_restored(playtest, folder, emptied, "was damaged")


def foreign_store(playtest, folder):
    set_aside_and_restored(playtest, folder, foreign, TOLD["missing"])


def newer_format(playtest, folder):
    """A store written by a newer version of the game: kept as it is, and every start refused in words that say so."""
    before = progress(saved_thrice(playtest, folder))
    data = folder / "data"
    store = data / "prefs.db"
    with contextlib.closing(sqlite3.connect(store)) as database:
        database.execute("PRAGMA user_version = 99")
    whole = store.read_bytes()
    for _ in range(3):
        with Game(playtest, folder) as game:
            status = game.quit()
        demand(status == 1 and "newer version" in game.last_words(), "not refused", game.last_words())
        demand(store.read_bytes() == whole, "written into", "the newer store was changed")
    generations_hold(data, before)


PADDING = {f"soak_padding_{index}": "p" * 1000 for index in range(300)}  # so that a copy of the backup is large


def restore_on_a_nearly_full_disk(playtest, folder):
    """A damaged store beside its backup, on a disk with room for an empty store but not for a copy of the backup: the
    start is refused as the disk is full, leaving everything as it was, and once there is room the backup comes back,
    told once."""
    if os.geteuid() != 0:
        return  # a disk of its own needs root
    before = progress(saved_thrice(playtest, folder, {**OWNER, **PADDING}))
    data = folder / "data"
    spoilt = spoil_file(data / "prefs.db", "damaged")
    names = sorted(path.name for path in data.iterdir())
    with Game(playtest, folder, launcher=small_disk(playtest, folder, "8m", filled=True, room="128K")) as game:
        status = game.quit()
    demand(status == 1 and "the disk is full" in game.last_words().lower(), "not refused", game.last_words())
    shutil.rmtree(data)
    (folder / "after").rename(data)
    demand((data / "prefs.db").read_bytes() == spoilt, "not kept", "the damaged store was moved or changed")
    # Beside the notices, SQLite's empty journal and its index, which it makes as it opens the damaged store, may be new.
    new = ("prefs.notices", "prefs.db-wal", "prefs.db-shm")
    now = sorted(path.name for path in data.iterdir() if path.name not in new)
    demand(now == [name for name in names if name not in new], "not kept", f"{names} became {now}")
    with Game(playtest, folder) as game:
        state = game.do("wait 3")
        demand(any("was damaged" in text["text"] for text in state["texts"]), "not told", "the restore was not told")
        demand(not any("no good backup" in text["text"] or "has begun" in text["text"] for text in state["texts"]),
               "told falsely", "told there was no good backup")
        demand(progress(state) == before, "not restored", f"the backup did not come back: {progress(state)}")
    two_more_starts(playtest, folder, before)


def long_folder(playtest, folder, length):
    """A data folder whose path is `length` characters long keeps its saves and their backups, and restores them."""
    deep = folder
    while len(str(deep / "data")) < length:
        deep = deep / ("d" * min(200, length - len(str(deep / "data")) - 1))
    demand(len(str(deep / "data")) == length, "setup", f"a folder of {len(str(deep / 'data'))} characters")
    before = progress(saved_thrice(playtest, deep))
    generations_hold(deep / "data", held(deep / "data/prefs.db"))
    spoil_file(deep / "data/prefs.db", "damaged")
    with Game(playtest, deep) as game:
        state = game.do("wait 3")
        demand(any("was damaged" in text["text"] for text in state["texts"]), "not told", "the restore was not told")
        demand(progress(state) == before, "not restored", f"the backup did not come back: {progress(state)}")
    two_more_starts(playtest, deep, before)


def store_trials(options, _):
    shares = (0, 0.001, 0.1, 0.3, 0.5, 0.7, 0.9) if options.long else (0, 0.9)
    trials = [(f"cut-{share}-{'backup' if with_backup else 'both'}", truncate_store, (share, with_backup))
              for share in shares for with_backup in (True, False)]
    missing = [(f"missing-{place}", missing_store, (place,)) for place in ("none", "folder")]
    beside = [(f"{store}-store-{backup}-backup", store_beside_backup, (store, backup))
              for store in ("unreadable", "missing", "damaged") for backup in ("good", "damaged", "missing")]
    locked = [(lock, whole_store_locked, (lock,)) for lock in LOCKS]
    locked += [(case, whole_store_kept_out, (case,)) for case in KEPT_OUT]
    trials = [*beside, *locked, *trials, *missing, ("missing-damaged-backup", missing_store_damaged_backup, ()),
            ("read-only", read_only_folder, ()), ("second-copy", second_copy, ()),
            ("full-disk", full_disk, ()), ("full-at-start", full_at_start, ()), ("removed-folder", removed_folder, ()),
            ("made-read-only", folder_made_read_only, ()), ("held-while-playing", held_while_playing, ()),
            ("leaving-full", leaving_on_full_disk, ()), ("leaving-held", leaving_while_held, ()),
            ("emptied-store", emptied_store, ()),
            ("foreign-store", foreign_store, ()), ("newer-format", newer_format, ()),
            ("restore-nearly-full", restore_on_a_nearly_full_disk, ()),
            *((f"long-folder-{length}", long_folder, (length,)) for length in (480, 490, 500))]
    return [(name, TALLIES["store"].judged(function), arguments) for name, function, arguments in trials]


# Values kept twice, the weekly pass and the ledger of claims, each damaged where a single check would take the damage
# for the truth: a pass and a daily pack bought yesterday, and today's gift claimed, so that the backup is a day behind.
BUY_PASS_AND_PACK = ("until MainMenu/btnGem", "tap MainMenu/btnGem", "until GemSmall/btnBuy", "wait 0.5",
                     *["drag 640 660 640 160 0.3"] * 3, "wait 2", "tap WeeklyPass/btnBuy",
                     "until StandInStore/buyButton", "tap StandInStore/buyButton", "until DailyPack/btnBuy",
                     "tap DailyPack/btnBuy", "until StandInStore/buyButton", "tap StandInStore/buyButton", "wait 1")
TODAY, TOMORROW = "2026-03-02T09:00:00Z", "2026-03-03T09:00:00Z"
SECOND, DAY = 1000, 86_400_000
MOMENTS = {"1970": 0, "tomorrow": 1772528400000, "2099": 4070908800000}
PAYDAY = "iap_daily_pack_dayrcvpur"
LEDGER, GIFT_MARK = "claims_marked", "daily_gift_claim"


def pass_damages(dates):
    """The pass's entries as the game cannot have written them, beside its dates as the game wrote them."""
    bought, expiry, paid = dates.split(",")
    tomorrow, later = (str(MOMENTS[when] // SECOND) for when in ("tomorrow", "2099"))
    return {"dates-zero": {"weekly_pass_date": "0,0,0"},
            "expiry-zero": {"weekly_pass_date": f"{bought},0,{paid}"},
            "paid-zero": {"weekly_pass_date": f"{bought},{expiry},0"},
            "paid-tomorrow": {"weekly_pass_date_copy": f"{bought},{expiry},{tomorrow}"},
            "paid-2099": {"weekly_pass_date": f"{bought},{expiry},{later}"},
            "both-dates-zero": {"weekly_pass_date": "0,0,0", "weekly_pass_date_copy": "0,0,0"},
            "count-minus-one": {"weekly_pass_countRcv": -1},
            "count-seven": {"weekly_pass_countRcv": 7},
            "status-zero": {"weekly_pass_status": 0}}


def twice_damages(payday):
    """One copy of a value kept twice set ahead of what the game can have written by now."""
    return {"payday-tomorrow": {PAYDAY: payday + 1}, "payday-copy-highest": {f"{PAYDAY}_copy": 2**31 - 1},
            "login-tomorrow": {"last_day_login": str(MOMENTS["tomorrow"])},
            "login-1970": {"last_day_login_copy": str(MOMENTS["1970"])},
            "login-copy-2099": {"last_day_login_copy": str(MOMENTS["2099"])},
            "days-highest": {"total_day_login": 2**31 - 1},
            "spin-tomorrow": {"last_spin_time": str(MOMENTS["tomorrow"])}}


def moved_ledger(text):
    ledger = json.loads(text)
    for mark in ledger["marks"]:
        mark["period"] -= DAY
    return json.dumps(ledger)


def ledger_damages(ledger):
    """The ledger of claims and the day's gift's mark, both damaged."""
    ledgers = {"null": "null", "moved": moved_ledger(ledger), "gone": None, "text": '{"marks": [{"key"'}
    marks = {"zero": 0, "gone": None, "text": "x"}
    return {f"ledger-{how}-mark-{mark}": {LEDGER: damage, GIFT_MARK: value}
            for how, damage in ledgers.items() for mark, value in marks.items()}


def bought_and_claimed(playtest, folder):
    with Game(playtest, folder, profile=OWNER, now=YESTERDAY) as game:
        game.do(*BUY_PASS_AND_PACK)
    last_run(playtest, folder)


def two_starts(playtest, folder):
    """A start today, with a look at the day's gift, and one tomorrow. Gives their states and whether the player was
    told of damage at the first."""
    with Game(playtest, folder, now=TODAY) as game:
        watched = Watched(game)
        today = watched.do("until MainMenu/btnChest", "wait 3", "tap MainMenu/btnChest", "wait 2")
    with Game(playtest, folder, now=TOMORROW) as game:
        tomorrow = game.do("wait 3")
    return today, tomorrow, watched.told


def spoil_all(path, entries):
    with contextlib.closing(sqlite3.connect(path)) as store, store:
        for key, value in entries.items():
            if value is None:
                store.execute("DELETE FROM prefs WHERE key = ?", (key,))
            else:
                store.execute("INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)", (key, value))


def spoil_kept(playtest, folder, original, control, entries):
    """The entries spoiled together: nothing is paid twice today, no day bought is lost tomorrow, and the player is
    told. Every fault of the trial is named, for the figures."""
    copy_saves(original, folder)
    spoil_all(folder / "data/prefs.db", entries)
    today, tomorrow, was_told = two_starts(playtest, folder)
    faults = {}
    if not was_told:
        faults["silent"] = f"{sorted(entries)} spoiled with no word to the player"
    for name in ("gold", "gem"):
        if today["resources"][name] > control[0]["resources"][name]:
            faults["paid twice"] = f"{today['resources'][name]} {name} today, {control[0]['resources'][name]} without"
        if tomorrow["resources"][name] < control[1]["resources"][name]:
            faults["lost"] = f"{tomorrow['resources'][name]} {name} tomorrow, {control[1]['resources'][name]} without"
    if today["prefs"].get(GIFT_MARK) != 1:
        faults["paid twice"] = "the day's gift opened again"
    demand(not faults, " and ".join(sorted(faults)), "; ".join(faults.values()))


def kept_trials(options, folder):
    """The damage of values kept twice, of the weekly pass and of the ledger of claims with a claim's mark."""
    playtest, original = options.playtest, folder / "kept"
    bought_and_claimed(playtest, original)
    store = original / "data/prefs.db"
    damages = {**pass_damages(stored_value(store, "weekly_pass_date")), **twice_damages(stored_value(store, PAYDAY)),
               **ledger_damages(stored_value(store, LEDGER))}
    copy_saves(original, folder / "kept-control")
    today, tomorrow, _ = two_starts(playtest, folder / "kept-control")
    shutil.rmtree(folder / "kept-control")
    demand(tomorrow["resources"]["gem"] > today["resources"]["gem"], "setup", "the pass did not pay the next day")
    if options.keys:
        damages = {name: entries for name, entries in damages.items()
                   if any(fnmatch.fnmatchcase(key, pattern) for key in entries for pattern in options.keys)}
    tally = TALLIES["entries"]
    return [(f"kept-{name}", tally.judged(spoil_kept, (name.split("-")[0], name)), (original, (today, tomorrow), entries))
            for name, entries in damages.items()]
