"""Tries to break the game: random play, kills, spoiled saves and a hostile server. See docs/playtest.md."""

import argparse
import os
import shutil
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import copies
import grants
import notices
import play
import saves
import server
from game import Fault

# A trial is (name, function, arguments); the function gets the program and a folder of its own before them.


def monkey_trials(options, _):
    runs, steps = (100, 2000) if options.long else (5, 250)
    return [(seed, play.monkey, (seed, steps)) for seed in range(options.seed, options.seed + runs)]


HELD_SEEDS = 10  # for each script held at every line: some hundred kills a seed


def kill_trials(options, folder):
    seeds = range(options.seed, options.seed + (100 if options.long else 2))
    if options.scripts:  # those scripts held at every line, and no kill at a random moment
        held = [grants.HeldKills(script, bonus) for script in grants.SCRIPTS if script.name in options.scripts
                for bonus in (True, False)]
        return [(f"held-{kill.name}-{seed}", kill, (seed,)) for kill in held for seed in seeds[:HELD_SEEDS]]
    trip = play.ShoppingTrip(options.playtest, folder)
    spins = play.SpinTrip(options.playtest, folder / "spin")
    timed = [(f"{name}-{seed}", kill, (seed,))
             for name, kill in (("play", play.kill_in_play), ("shop", trip.kill), ("spin", spins.kill))
             for seed in seeds]
    if options.long:
        held = [grants.HeldKills(script, bonus) for script in grants.SCRIPTS for bonus in (True, False)]
        seeds = seeds[:HELD_SEEDS]
    else:  # a day's gift, the moments between a win's record and its payment, and a night's decision, of one seed
        sample = {"win": (3,), "gift": None, "survival": (1,)}
        held = [grants.HeldKills(script, False, sample[script.name]) for script in grants.SCRIPTS
                if script.name in sample]
        seeds = seeds[:1]
    return [(f"held-{kill.name}-{seed}", kill, (seed,)) for kill in held for seed in seeds] + timed


SUITES = {"monkey": monkey_trials, "kill": kill_trials, "entries": saves.entry_trials, "store": saves.store_trials,
          "copies": copies.trials, "notices": notices.trials, "server": server.trials}


def run_suite(suite, options, root):
    """Gives the number of faults. Only the folders of failed trials are left."""

    def passes(trial):
        name, function, arguments = trial
        folder = root / f"{suite}-{name}"
        try:
            function(options.playtest, folder, *arguments)
        except Fault as fault:
            print(f"FAULT in {folder}: {fault}", flush=True)
            return False
        shutil.rmtree(folder)
        return True

    began = time.monotonic()
    with ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(passes, SUITES[suite](options, root / suite)))
    print(f"{suite}: {sum(results)} of {len(results)} trials passed in {time.monotonic() - began:.0f} s", flush=True)
    if suite == "kill":
        print(f"kill: {grants.TALLY.report()}", flush=True)
    if suite in saves.TALLIES:
        print(f"{suite}: {saves.TALLIES[suite].report()}", flush=True)
    return results.count(False)


def main():
    parser = argparse.ArgumentParser(prog="soak", description=__doc__)
    parser.add_argument("playtest", type=lambda path: Path(path).resolve(), help="the playtest program")
    parser.add_argument("--only", choices=SUITES, nargs="+", default=list(SUITES), help="the suites to run")
    parser.add_argument("--long", action="store_true", help="the full run in place of a sample")
    parser.add_argument("--seed", type=int, default=1, help="the first seed")
    parser.add_argument("--scripts", choices=[script.name for script in grants.SCRIPTS], nargs="+",
                        help="kill only the scripts that hand out a reward of these names, at each of their lines")
    parser.add_argument("--keys", nargs="+", metavar="PATTERN",
                        help="damage only the entries whose key matches one of these shell patterns, such as 'iap_*'")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count()), help="games at a time")
    options = parser.parse_args()

    root = Path(tempfile.mkdtemp(prefix="quillmar-soak-"))
    if sum(run_suite(suite, options, root) for suite in options.only):
        return 1
    shutil.rmtree(root)
    return 0


sys.exit(main())
