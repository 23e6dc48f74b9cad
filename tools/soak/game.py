"""A running playtest, driven through a pipe, and the profiles that it starts from."""

import json
import os
import subprocess
import threading

PATIENCE_SECONDS = 600  # for one answer; only a hang takes longer
LOG_LINES_SHOWN = 25
UNITS = ("miner", "videvizeve", "archer", "duzudiva", "zadazodo", "giant", "statue")


def veteran(level, unit_level, gold, gem):
    """The preferences of a player who is past the lessons."""
    lessons = {f"completed_{which}_tutorial": 1 for which in ("first", "second", "third")}
    return {**lessons, "third_tutorial_step": 2, "campaign0": json.dumps({"level": level, "difficulty": 0}),
            "game_res_gold": gold, "game_res_gem": gem, **{f"level_unit_{unit}": unit_level for unit in UNITS}}


PROFILES = {
    "fresh": {},
    "beginner": {"completed_first_tutorial": 1, "campaign0": json.dumps({"level": 2, "difficulty": 0})},
    "poor": veteran(level=6, unit_level=1, gold=0, gem=0),
    "rich": veteran(level=9, unit_level=8, gold=200_000, gem=5_000),
    "master": veteran(level=40, unit_level=25, gold=3_000, gem=300),
}


class Fault(Exception):
    """The game did not hold up."""


def require(condition, problem):
    if not condition:
        raise Fault(problem)


# The video driver picks the renderer: "dummy" has only SDL's software renderer, "offscreen" has OpenGL. The OpenGL
# driver keeps some memory to the end of the process, which the sanitizers would report as a leak of the game's.
VIDEO_ENVIRONMENTS = {"dummy": {}, "offscreen": {"ASAN_OPTIONS": "detect_leaks=0"}}


class Game:
    """One start of the game on `folder`/data. What it is told is kept in `folder`, as a script that replays it, and
    its pictures go there too."""

    def __init__(self, playtest, folder, seed=1, profile=None, allow=(), video="dummy", launcher=(), now=None,
                 **process_options):
        """`launcher`, when given, is the command that runs in place of `playtest`, with the same arguments. `now`, when
        given, is where the wall clock starts."""
        folder.mkdir(parents=True, exist_ok=True)
        stem = folder / f"start{len(list(folder.glob('*.play'))) + 1}"
        self.log_path = stem.with_suffix(".log")
        self.script = stem.with_suffix(".play").open("w", buffering=1, encoding="utf-8")
        environment = {**os.environ, "SDL_VIDEODRIVER": video, "SDL_AUDIODRIVER": "dummy", **VIDEO_ENVIRONMENTS[video]}
        environment.pop("SDL_RENDER_DRIVER", None)
        with self.log_path.open("w") as log:
            self.process = subprocess.Popen([*(launcher or [playtest]), "--data-dir", folder / "data", "--shots", folder, "-"],
                                            env=environment,
                                            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                            **process_options)
        self.send(f"# flags: --seed {seed}" + (f" --now {now}" if now else ""), *(f'allow "{text}"' for text in allow),
                  *(f"pref {key} {json.dumps(value)}" for key, value in (profile or {}).items()))

    def __enter__(self):
        return self

    def __exit__(self, error_type, *_):
        try:
            if error_type is None and self.process.returncode is None:
                require(self.quit() == 0, self.last_words())
        finally:
            self.kill()
            self.script.close()

    def send(self, *commands):
        """Does not wait for the commands to be carried out."""
        text = "".join(f"{command}\n" for command in commands)
        self.script.write(text)
        try:
            os.write(self.process.stdin.fileno(), text.encode())
        except BrokenPipeError:
            pass  # the next answer, or the exit status, tells why

    def do(self, *commands):
        """Carries out the commands and gives the state after them."""
        self.send(*commands, "state")
        watchdog = threading.Timer(PATIENCE_SECONDS, self.process.kill)
        watchdog.start()
        answer = self.process.stdout.readline()
        watchdog.cancel()
        if not answer.endswith(b"\n"):
            self.process.wait()
            raise Fault(self.last_words())
        state = json.loads(answer.decode(errors="replace"))
        require(min(state["resources"].values()) >= 0, f"a negative balance: {state['resources']}")
        return state

    def quit(self):
        """Ends the script and gives the exit status."""
        self.process.communicate(timeout=PATIENCE_SECONDS)
        return self.process.returncode

    def kill(self):
        self.process.kill()
        self.process.wait()

    def log(self):
        return self.log_path.read_text(errors="replace")

    def last_words(self):
        lines = [line[:300] for line in self.log().splitlines() if not line.startswith("warning")]
        return "\n".join([f"the game ended with status {self.process.returncode}", *lines[:LOG_LINES_SHOWN]])
