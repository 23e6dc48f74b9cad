"""Two copies of the game and one data folder: the folder goes from under the first copy, and a second starts on its
name. One of them writes there, and the other never touches it."""

import random
import shutil

from game import PROFILES, Game, require
from player import go_home, progress
from saves import saved_twice

TAKEN = "Your progress here cannot be saved: another copy of the game now uses its folder."
REFUSED = "Another copy of the game is using the folder of your saved game."


def shows(state, words):
    return any(text["text"].startswith(words) for text in state["texts"])


def contents(data):
    """Every file below `data`, in its folders too: a cache or a download is written there as much as the store."""
    return {str(path.relative_to(data)): path.read_bytes() for path in sorted(data.rglob("*")) if path.is_file()}


def lose(folder, how):
    """Renames the data folder into `folder`/moved, or deletes it, and then perhaps makes it anew by hand."""
    data = folder / "data"
    if how == "renamed":
        (folder / "moved").mkdir()
        data.rename(folder / "moved/data")
    else:
        shutil.rmtree(data)
    if how == "remade":
        data.mkdir()


def second_takes_the_folder(playtest, folder, how):
    """The second copy starts on the name before the first has looked: the first writes nothing there from then on,
    the second is never disturbed, and what each had saved is where it saved it."""
    before = progress(saved_twice(playtest, folder))
    data = folder / "data"
    with Game(playtest, folder) as first:
        first.do("wait 1")
        lose(folder, how)
        with Game(playtest, folder, profile=PROFILES["poor"]) as second:
            second.do("wait 1")
            state = first.do("wait 3")
            require(shows(state, TAKEN), "the first copy did not say that another holds its folder")
            second.do("monkey 300")
            theirs = progress(go_home(second, random.Random(2)))
        left = contents(data)
        first.do("monkey 300")
        go_home(first, random.Random(1))
    require(contents(data) == left, "the first copy wrote into the second's folder")
    require(not any(data.glob("prefs.db.damaged-*")), "a store was set aside")
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == theirs, "the second copy lost progress")
    if how == "renamed":
        with Game(playtest, folder / "moved") as game:
            require(progress(game.do("wait 1")) == before, "the first copy lost what it had saved")


def first_takes_it_back(playtest, folder):
    """The first copy makes its deleted folder anew before a second starts, and the second is refused."""
    saved_twice(playtest, folder)
    with Game(playtest, folder) as first:
        first.do("wait 1")
        lose(folder, "deleted")
        first.do("wait 3")
        ours = progress(first.do("wait 1"))
        with Game(playtest, folder) as second:
            status = second.quit()
        require(status == 1 and REFUSED in second.log(), second.last_words())
        require(progress(first.do("wait 1")) == ours, "the first copy lost progress")
    require(not any((folder / "data").glob("prefs.db.damaged-*")), "a store was set aside")
    with Game(playtest, folder) as game:
        require(progress(game.do("wait 1")) == ours, "the first copy's progress was not written anew")


def trials(options, _):
    return [*((how, second_takes_the_folder, (how,)) for how in ("renamed", "deleted", "remade")),
            ("taken-back", first_takes_it_back, ())]
