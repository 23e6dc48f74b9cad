"""What a player does between the accidents: finding the way home, and looking at everything."""

import re

from game import Fault

MOVES_TO_GET_HOME = 200
MOVES_BEFORE_FIGHTING = 25  # a lesson cannot be given up
EXIT_CHANCE = 0.8
# The best first.
EXITS = ("BackToMenu", "giveUpButton", "Quit", "closeButton", "StandInStore.*cancelButton", "pauseButton", "startButton",
         "btnReward", "ContinueBtn", "NextBattle")
BALANCES = ("game_res_gold", "game_res_gem")


def usable(state):
    return [control for control in state["controls"] if control["usable"]]


def tap(control):
    left, top, width, height = control["rect"]
    return f"tap {left + width // 2} {top + height // 2}"


def is_home(state):
    in_reach = any(control["path"].endswith("/btnShop") for control in usable(state))
    return state["screen"] == "MainMenu" and not state["popups"] and in_reach


def go_home(game, chance):
    """Gets to the bare home screen by taps alone, and gives the state there."""
    state = game.do()
    next_fight = MOVES_BEFORE_FIGHTING
    for move in range(MOVES_TO_GET_HOME):
        if is_home(state):
            return state
        controls = usable(state)
        exits = [control for name in EXITS for control in controls if re.search(name, control["path"])]
        fighting = state["battle"] and not state["battle"]["winner"] and not state["popups"]
        if fighting and move >= next_fight and state["timeScale"] > 0:
            state = game.do("autoplay 3600")
            next_fight = move + MOVES_BEFORE_FIGHTING
        elif controls:
            choice = exits[0] if exits and chance.random() < EXIT_CHANCE else chance.choice(controls)
            state = game.do(tap(choice), "wait 1")
        else:
            state = game.do("tap 640 360", "wait 1")
    raise Fault(f"no way home from {state['screen']} {state['popups']}, with {[c['path'] for c in usable(state)]}")


def tour(game, chance):
    """Opens whatever the home screen offers, then a ranked match, a campaign level and a night, as far as unlocked."""
    for control in usable(go_home(game, chance)):
        game.do(tap(control), "wait 2")
        go_home(game, chance)
    for control in usable(game.do("tap btnModes", "wait 1")):
        if control["path"].endswith("/pvpMode"):
            game.do(tap(control), "wait 12")
    go_home(game, chance)
    for battle in ("3", "survival"):
        game.do(f"battle {battle}", "wait 3")
        go_home(game, chance)


def progress(state):
    """What a player would miss most."""
    kept = (*BALANCES, "game_res_lv_", "level_unit_")
    return {key: value for key, value in state["prefs"].items() if key.startswith(kept)}
