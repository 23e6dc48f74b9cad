"""Random play, and the process killed in the middle of it."""

import json
import random
import re
import time

from game import PROFILES, Game, require
from player import go_home, progress

STEPS_BETWEEN_CHECKS = 10
STEPS_PER_OUTING = 250
CLOCK_JUMPS = (0, 0, 600, 86_400, 8 * 86_400, -86_400)
LONGEST_PLAY_SECONDS = 1.5
PROTECTED_KEY = re.compile("[0-9a-f]{40}")
SHOT_CHANCE = 0.2  # after each check
MONKEY_VIDEO = ("dummy", "offscreen")

# Each entry is one purchase, or a walk to the next.
SHOPPING = (
    ["tap MainMenu/btnGem", "until GoldFor20/btnBuy"],
    *[["tap GoldFor20/btnBuy"]] * 3,
    ["tap btnTabItem"],
    *[["tap GoldRush/btnBuy", "until PopupRewardGift/btnReward", "tap PopupRewardGift/btnReward"]] * 3,
    ["tap btnTabSkin", "until Skin3/buyButton"],
    ["tap Skin3/buyButton"],
    ["tap Skin2/buyButton"],
    ["tap PopupShop/closeButton", "until btnUpgrade", "tap btnUpgrade", "until upgradeButton"],
    *[["tap upgradeButton"]] * 5,
)


def profile_for(seed):
    return list(PROFILES.values())[seed % len(PROFILES)]


def monkey(playtest, folder, seed, steps):
    """Outings of random input, with the clock moved between them; after each the way home must be open. Now and then
    it takes a picture, with the software renderer or OpenGL by turns of the seed."""
    chance = random.Random(seed)
    with Game(playtest, folder, seed, profile_for(seed), video=MONKEY_VIDEO[seed % len(MONKEY_VIDEO)]) as game:
        for outing in range(steps // STEPS_PER_OUTING):
            for check in range(STEPS_PER_OUTING // STEPS_BETWEEN_CHECKS):
                game.do(f"monkey {STEPS_BETWEEN_CHECKS}")
                if chance.random() < SHOT_CHANCE:
                    game.do(f"shot {outing}-{check}.png")
            go_home(game, chance)
            game.send(f"clock {chance.choice(CLOCK_JUMPS)}")
    restart(playtest, folder, seed)


def restart(playtest, folder, seed):
    """The saved game must load as it is and be playable. Gives the state just after the start."""
    with Game(playtest, folder, seed) as game:
        state = game.do("wait 1")
        go_home(game, random.Random(seed))
    damaged = [*folder.glob("data/*.damaged-*"), *(key for key in state["prefs"] if key.endswith(".broken"))]
    require(not damaged, f"the saved game was damaged: {damaged}")
    return state


def kill_in_play(playtest, folder, seed):
    with Game(playtest, folder, seed, profile_for(seed)) as game:
        game.send("monkey 1000000")
        time.sleep(random.Random(seed).uniform(0, LONGEST_PLAY_SECONDS))
        require(game.process.poll() is None, game.last_words())
        game.kill()
    restart(playtest, folder, seed)


def ledger(state):
    """The purse and all that it buys."""
    prefs = state["prefs"]
    skins = [slot["unlockedIndexes"] for unit in json.loads(prefs["u_units_data"]) for slot in unit["equipments"]]
    spells = [cipher_text for key, cipher_text in prefs.items() if PROTECTED_KEY.fullmatch(key)]
    return {**progress(state), "skins": skins, "spells": spells}


class SpinTrip:
    """Spins of every price, two prizes doubled. A trip played to its end shows the purses that an interrupted one may
    leave: those between spins, and those during a spin that count its prize as owed to the next start."""

    # Each spin's way; the profile holds two tickets, and the free spin is due at the start.
    WAYS = ("btnSpinFree", "btnSpinByTicket", "btnSpinByTicket", "btnSpinByGold", "btnSpinByAds", "btnSpinByAds")
    CURRENCIES = {"gold": 0, "gem": 1, "spin_ticket": 3}
    DOUBLED = (2, 4)
    WATCH_AD = ("until StandInAd/closeButton", "wait 5.2", "tap StandInAd/closeButton")

    def __init__(self, playtest, folder):
        self.commands, self.ledgers = [], []
        with self.enter(playtest, folder) as game:
            state = self.follow(game, "tap MainMenu/btnSpin", "until PopupSpin/closeButton", "wait 1")
            for spin, way in enumerate(self.WAYS):
                require(any(control["path"].endswith(way) and control["usable"] for control in state["controls"]),
                        f"{way} cannot be used for spin {spin + 1}")
                ad = self.WATCH_AD if way == "btnSpinByAds" else ()
                self.follow(game, f"tap {way}", *ad, "until PopupSpin1/btnReward", "wait 1", spinning=True)
                if spin in self.DOUBLED:
                    self.follow(game, "tap PopupSpin1/btnRewardBonus", *self.WATCH_AD, "wait 1", spinning=True)
                state = self.follow(game, "tap PopupSpin1/btnReward", "until PopupSpin/closeButton", "wait 1")
        # The trip without a state after each command, as a killed one plays it.
        with self.enter(playtest, folder / "timed") as game:
            game.do()
            began = time.monotonic()
            game.do(*self.commands)
            self.seconds = time.monotonic() - began

    @staticmethod
    def enter(playtest, folder):
        game = Game(playtest, folder, profile={**PROFILES["rich"], "game_res_spin_ticket": 2})
        game.send("until MainMenu/btnSpin", "wait 1")
        return game

    def follow(self, game, *commands, spinning=False):
        """Carries out the commands one by one, noting the purse after each: during a spin, only one that stores the
        prize as owed is whole."""
        for command in commands:
            state = game.do(command)
            self.commands.append(command)
            if not spinning or "rewards_owed" in state["prefs"]:
                self.ledgers.append(self.purse(state))
        return state

    @classmethod
    def purse(cls, state):
        purse = {name: state["resources"][name] for name in cls.CURRENCIES}
        # A spin that was paid for with the free spin or an ad spin spends it, and only with its prize.
        purse["free_spin_spent"] = "last_spin_time" in state["prefs"]
        purse["ad_spins_left"] = state["prefs"].get("count_ads_spin_in_day")
        for entry in json.loads(state["prefs"].get("rewards_owed", '{"entries": []}'))["entries"]:
            for prize in entry["rewards"]:
                for name, kind in cls.CURRENCIES.items():
                    purse[name] += prize["value"] if prize["typeGift"] == kind else 0
        return purse

    def kill(self, playtest, folder, seed):
        with self.enter(playtest, folder) as game:
            game.do()
            game.send(*self.commands)
            time.sleep(random.Random(seed).uniform(0, self.seconds))
            require(game.process.poll() is None, game.last_words())
            game.kill()
        state = restart(playtest, folder, seed)
        require("rewards_owed" not in state["prefs"], "a spin's prize was left unpaid at the start")
        require(self.purse(state) in self.ledgers, f"a spin was paid by half: {self.purse(state)}")


class ShoppingTrip:
    """A trip played to its end shows every ledger that an interrupted one may leave behind."""

    def __init__(self, playtest, folder):
        with self.enter(playtest, folder) as game:
            self.ledgers = [ledger(game.do())]
            began = time.monotonic()
            self.ledgers += [ledger(game.do(*step, "wait 1")) for step in SHOPPING]
            self.seconds = time.monotonic() - began

    @staticmethod
    def enter(playtest, folder):
        game = Game(playtest, folder, profile=PROFILES["rich"])
        game.send("until MainMenu/btnGem", "wait 1")
        return game

    def kill(self, playtest, folder, seed):
        with self.enter(playtest, folder) as game:
            game.do()
            game.send(*(command for step in SHOPPING for command in (*step, "wait 1")))
            time.sleep(random.Random(seed).uniform(0, self.seconds))
            require(game.process.poll() is None, game.last_words())
            game.kill()
        found = ledger(restart(playtest, folder, seed))
        require(found in self.ledgers, f"a purchase was saved by half: {found}")
