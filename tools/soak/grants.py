"""Every way the game hands out a reward, played as a script that is held at each of its lines in turn and killed there.
A kill at a random moment seldom lands in the frames between a claim and its payment; a held one lands in each."""

import json
import threading
from dataclasses import dataclass, field

from game import PROFILES, Game, require
from play import restart

WATCH_AD = ("until StandInAd/closeButton", "wait 5.2", "tap StandInAd/closeButton", "wait 1")
CURRENCIES = {"gold": 0, "gem": 1, "spin_ticket": 3}  # the stored numbers of their kinds
TODAY = "1772442000000"  # the playtest's own start, 2026-03-02T09:00:00Z, so that no new day resets the quests
SAME_DAY = {"last_day_login": TODAY, "total_day_login": 1}
STRONG = {f"level_unit_{unit}": 8 for unit in ("miner", "videvizeve", "archer", "duzudiva")}


def campaign_level(prefs):
    unlocked = {key: value for key, value in prefs.items() if key.startswith("is_unlocked_feature_")}
    return {"level": json.loads(prefs.get("campaign0", "{}")).get("level"), **unlocked}


def tournament_round(prefs):
    record = json.loads(prefs.get("tournament", "{}"))
    return {"tier": record.get("tier"), "crowns": record.get("crownsNormal")}


def keys_like(*prefixes):
    return lambda prefs: {key: value for key, value in prefs.items() if key.startswith(prefixes)}


NIGHT_STEPS = tuple(f"{period}_quest_{kind}" for period in ("daily", "weekly")
                    for kind in ("COMPLETE_GAME", "WIN_GAME", "WIN_GAME_ENDLESS"))


def night_marks(prefs):
    # A survived night is saved with the quest steps that it counts for.
    return {key: prefs.get(key) for key in ("reduvazAvoza_currentDay", *NIGHT_STEPS)}


def spin_marks(prefs):
    # A spin that was paid for with the free spin or an ad spin spends it, and only with its prize.
    return {"free_spin_spent": "last_spin_time" in prefs, "ad_spins_left": prefs.get("count_ads_spin_in_day")}


def names(target, path):
    """Whether the path is of the object that the name gives: its own name, after any of its ancestors'."""
    wanted, parts = target.split("/"), iter(path.split("/")[:-1])
    return path.split("/")[-1] == wanted[-1] and all(name in parts for name in wanted[:-1])


class Inapplicable(Exception):
    """The seed leads the script another way than it was written for."""


@dataclass
class Script:
    """Steps of lines; a step takes a reward from its claim to its payment. The purse before the first step and after
    each is one that a kill may leave. A line that begins with "?" takes an ad's bonus: a player may leave it out, so
    the purse just before such lines is whole too. A kill there, after a claim that stored no debt, would look whole,
    so each script is also held without its bonuses. `marks` picks from the preferences what records the claims, which
    must go with their rewards. A `fickle` script depends on what the seed draws: a seed that takes away a control it
    taps does not apply. Nor does one with which the bot loses a battle that the script wins."""

    name: str
    profile: dict
    steps: list
    marks: object = field(default=lambda prefs: {})
    fickle: bool = False

    def lines(self, bonus=True):
        return [line.removeprefix("?") for step in self.steps for line in step if bonus or not line.startswith("?")]

    def whole(self, playtest, folder, seed, bonus):
        """The purses that a kill may leave, of the script played through."""
        with Game(playtest, folder / "whole", seed, self.profile) as game:
            state = game.do()
            purses = [self.purse(state)]
            for step in self.steps:
                for number, line in enumerate(step):
                    optional = line.startswith("?")
                    if optional and not bonus:
                        continue
                    line = line.removeprefix("?")
                    self.check_applies(state, line)
                    if optional and (number == 0 or not step[number - 1].startswith("?")):
                        purses.append(self.purse(state))  # before a bonus
                    state = game.do(line)
                    if line.startswith("autoplay") and state.get("battle", {}).get("winner") != "friendly":
                        raise Inapplicable("the battle was lost")
                purses.append(self.purse(state))
        return purses

    def check_applies(self, state, line):
        target = line.removeprefix("tap ")
        if self.fickle and target != line and not any(names(target, control["path"]) for control in state["controls"]):
            raise Inapplicable(f"{target} is not there")

    def purse(self, state):
        """The currencies, with what is stored as owed counted as paid, and the claims' marks."""
        prefs = state["prefs"]
        purse = {name: state["resources"][name] for name in CURRENCIES}
        debts = [reward for entry in json.loads(prefs.get("rewards_owed", '{"entries": []}'))["entries"]
                 for reward in entry["rewards"]]
        if owed := prefs.get("spin_prize_owed"):
            debts.append(json.loads(owed))
        for debt in debts:
            for name, kind in CURRENCIES.items():
                purse[name] += debt["value"] if debt["typeGift"] == kind else 0
        return {**purse, **self.marks(prefs)}


def optional(*lines):
    return [f"?{line}" for line in lines]


def spin_steps():
    steps = [["tap MainMenu/btnSpin", "until PopupSpin/closeButton", "wait 1"]]
    # The profile holds two tickets, and the free spin is due at the start.
    for spin, way in enumerate(("btnSpinFree", "btnSpinByTicket", "btnSpinByTicket", "btnSpinByGold", "btnSpinByAds")):
        ad = WATCH_AD if way == "btnSpinByAds" else ()
        bonus = optional("tap PopupSpin1/btnRewardBonus", *WATCH_AD) if spin % 2 else []
        steps.append([f"tap {way}", *ad, "until PopupSpin1/btnReward", "wait 1", *bonus,
                      "tap PopupSpin1/btnReward", "until PopupSpin/closeButton", "wait 1"])
    return steps


def win_steps(battle, unlocking=False):
    """Entering a battle may store something of it, as a tournament's bracket. The win is recorded and shown after a
    pause, with what it unlocks, and its reward paid a moment later; one step holds all of that, since a mode may save
    the win as the battle is decided. The doubling ad pays at once, and the Mystery bonus when its reward popup is
    claimed."""
    unlock = ["until PopupUnlockFeature/tabToContinueBtn", "tap PopupUnlockFeature/tabToContinueBtn"] * unlocking
    return [[f"battle {battle}"],
            ["autoplay 900", "wait 3.9", *["wait 0.1"] * 6, *unlock, "until PopupEndgame/btnBonusReward", "wait 1"],
            optional("tap PopupEndgame/btnBonusReward", *WATCH_AD),
            optional("tap PopupEndgame/btnRandomReward", *WATCH_AD, "until PopupRewardGift/btnReward", "wait 0.5",
                     "tap PopupRewardGift/btnReward", "wait 1"),
            ["tap PopupEndgame/btnWinBackToMenu", "wait 2"]]


def chest(name):
    return [f"tap {name}", "until PopupRewardGift/btnReward", "wait 0.5", "tap PopupRewardGift/btnReward", "wait 1"]


SCRIPTS = (
    Script("gift", PROFILES["rich"],
           [["until MainMenu/btnChest", "tap MainMenu/btnChest", "until Day1"],
            ["tap Day1", "until PopupRewardGift/btnRewardBonus", "wait 1",
             *optional("tap PopupRewardGift/btnRewardBonus", *WATCH_AD), "tap PopupRewardGift/btnReward", "wait 1"]],
           keys_like("daily_gift_claim")),
    Script("quests", {**PROFILES["rich"], **SAME_DAY, "daily_quest_KILL_ENEMY": 100, "daily_milestone": 30,
                      "weekly_milestone": 40},
           [["until MainMenu/btnQuest", "tap MainMenu/btnQuest", "until Quest1/btnClaim", "wait 0.5"],
            ["tap Quest1/btnClaim", "wait 0.5"],
            chest("Chest1"),
            chest("Chest2"),
            ["tap btnOpenWeeklyQuest", "wait 0.5"],
            chest("Chest1"),
            chest("Chest2")],
           keys_like("daily_quest_Claim", "daily_milestone", "weekly_milestone")),
    Script("spin", {**PROFILES["rich"], "game_res_spin_ticket": 2}, [["until MainMenu/btnSpin", "wait 1"],
                                                                      *spin_steps()], spin_marks, fickle=True),
    Script("win", {**PROFILES["rich"], **STRONG, "campaign0": json.dumps({"level": 3, "difficulty": 0})},
           [["until MainMenu/btnSpin"], *win_steps(3, unlocking=True)], campaign_level),
    Script("tournament", {**PROFILES["rich"], **STRONG}, [["until MainMenu/btnSpin"], *win_steps("tournament")],
           tournament_round),
    # A survived night is saved as the battle is decided, before its end popup shows. The day stays the same, so that
    # a start begins no new one, which would set the quests back.
    Script("survival", {**PROFILES["rich"], **STRONG, **SAME_DAY}, [["until MainMenu/btnSpin"], *win_steps("survival")],
           night_marks),
    Script("shop", PROFILES["rich"],
           [["until MainMenu/btnShop", "tap MainMenu/btnShop", "until GemsForAd/btnBuy"],
            ["tap GemsForAd/btnBuy", *WATCH_AD],
            ["tap GemsForAd/btnBuy", *WATCH_AD]]),
)


class Tally:
    """The kills of all trials, for the report at the end of the suite."""

    def __init__(self):
        self.lock = threading.Lock()
        self.kills = self.losses = self.doubles = self.other = self.inapplicable = 0

    def add(self, verdict):
        with self.lock:
            self.kills += 1
            self.losses += verdict == "lost"
            self.doubles += verdict == "paid twice"
            self.other += verdict not in ("whole", "lost", "paid twice")

    def skip(self):
        with self.lock:
            self.inapplicable += 1

    def report(self):
        return (f"held kills: {self.kills}, rewards lost: {self.losses}, paid twice: {self.doubles}, "
                f"other mismatches: {self.other}; seeds that led a script another way: {self.inapplicable}")


TALLY = Tally()


def verdict(found, whole):
    """Whole, or what went wrong: the same marks with more money than any whole purse of them, or else with less."""
    if found in whole:
        return "whole"

    def marks(purse):
        return {key: value for key, value in purse.items() if key not in CURRENCIES}

    def money(purse):
        return sum(purse[name] for name in CURRENCIES)

    alike = [money(purse) for purse in whole if marks(purse) == marks(found)]
    if not alike:
        return "marks of no whole step"
    return "paid twice" if money(found) > max(alike) else "lost"


class HeldKills:
    """A script played through once, to note its whole purses; then, for each line in turn, played again up to that
    line, killed there, and started anew."""

    def __init__(self, script, bonus=True, steps=None):
        """Holds only at the lines of the steps of those numbers, when given."""
        self.script = script
        self.bonus = bonus
        self.steps = steps
        self.name = script.name if bonus else f"{script.name}-plain"

    def held_lines(self):
        first = 0
        for number, step in enumerate(self.script.steps):
            played = [line for line in step if self.bonus or not line.startswith("?")]
            if self.steps is None or number in self.steps:
                yield from range(first, first + len(played))
            first += len(played)

    def __call__(self, playtest, folder, seed):
        script = self.script
        try:
            whole = script.whole(playtest, folder, seed, self.bonus)
        except Inapplicable:
            TALLY.skip()
            return
        lines = script.lines(self.bonus)
        faults = []
        for held in self.held_lines():
            at = folder / f"line{held + 1}"
            with Game(playtest, at, seed, script.profile) as game:
                game.do()
                for line in lines[:held + 1]:
                    game.do(line)
                game.kill()
            state = restart(playtest, at, seed)
            left = [key for key in ("rewards_owed", "spin_prize_owed") if key in state["prefs"]]
            found = script.purse(state)
            judged = "left owed" if left else verdict(found, whole)
            TALLY.add(judged)
            if judged != "whole":
                faults.append(f"killed after line {held + 1} ({lines[held]}): {judged}, {found}")
        require(not faults, "; ".join(faults))
