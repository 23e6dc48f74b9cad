"""A loopback server that stands at every address the game knows, and answers badly."""

import contextlib
import json
import random
import socketserver
import threading
import time

from game import PROFILES, Game, require
from player import go_home, progress, tour

ADDRESSES = ("server.game", "server.eventLog", "server.profilePictures", "web.timePage", "web.timeService")
MEGABYTE = 1 << 20
DRIP_SECONDS = 0.02
LOWEST, HIGHEST = -(2**31), 2**31 - 1


def reply(body, status="200 OK", date="soon"):
    return f"HTTP/1.1 {status}\r\nDate: {date}\r\nContent-Length: {len(body)}\r\nConnection: close\r\n\r\n".encode() + body


def endless():
    yield b"HTTP/1.1 200 OK\r\n\r\n"
    while True:
        yield b" " * MEGABYTE


def slow():
    yield b"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n"
    for byte in b'{"data":[':
        time.sleep(DRIP_SECONDS)
        yield bytes([byte])


def absurd(number):
    """Well-formed opponents and times that cannot exist."""
    slot = {"equipmentType": 0, "unlockedIndexes": [number], "equipmentIndex": number, "skinName": "../{0}"}
    team = [{"unitType": kind, "level": number, "equipments": [slot]} for kind in (*range(9), number)]
    numbers = ("avatarId", "frameId", "tournamentScore", "teamPower", "campaignLevel", "chapterIndex", "chapterPoint")
    opponent = {"userId": "x", "name": "<color={0}%s\0" * 500, "country": "../../x", "teamInfo": json.dumps(team),
                **dict.fromkeys(numbers, number)}
    body = {"data": [opponent] * 5, "dateTime": "9999-12-31T23:59:59" if number > 0 else "0001-01-01T00:00:00"}
    return [reply(json.dumps(body).encode(), date="Fri, 31 Dec 9999 23:59:59 GMT")]


MANNERS = {
    "huge": endless,
    "slow": slow,
    "hangup": lambda: [],
    "silent": None,  # holds the connection open and never answers
    "noise": lambda: [random.Random(1).randbytes(4096)],
    "failing": lambda: [reply(b"<html>", "500 Oops")],
    "malformed": lambda: [reply(b'{"data":[{"name":"\xff\xfe')],
    "nested": lambda: [reply(b'{"data":' + b"[" * 100_000 + b"]" * 100_000 + b"}")],
    "mistyped": lambda: [reply(b'{"data":[null,{"name":7,"avatarId":"x","teamPower":1e99}],"dateTime":[]}')],
    "lowest": lambda: absurd(LOWEST),
    "highest": lambda: absurd(HIGHEST),
}
SAMPLED_MANNERS = ("huge", "slow", "malformed")


@contextlib.contextmanager
def serving(manner, requests):
    """Gives the server's address, and notes the start of each request."""

    stopping = threading.Event()

    class Handler(socketserver.BaseRequestHandler):
        def handle(self):
            with contextlib.suppress(OSError):  # the game may hang up
                requests.append(self.request.recv(MEGABYTE))
                if manner is None:
                    stopping.wait()
                for piece in manner() if manner else ():
                    self.request.sendall(piece)

    with socketserver.ThreadingTCPServer(("127.0.0.1", 0), Handler) as server:
        threading.Thread(target=server.serve_forever).start()
        try:
            yield f"http://127.0.0.1:{server.server_address[1]}"
        finally:
            stopping.set()
            server.shutdown()


def play_against(playtest, folder, manner):
    requests, chance = [], random.Random(1)
    (folder / "data").mkdir(parents=True)
    with serving(manner, requests) as address:
        (folder / "data/settings.json").write_text(json.dumps(dict.fromkeys(ADDRESSES, address)))
        with Game(playtest, folder, profile=PROFILES["rich"]) as game:
            tour(game, chance)
            # The tour's match has fetched the opponents, and this one meets them.
            game.do("tap btnModes", "until pvpMode", "wait 1", "tap pvpMode", "until pauseButton", "wait 30")
            before = progress(go_home(game, chance))
        with Game(playtest, folder) as game:
            require(progress(game.do("wait 1")) == before, "the progress changed")
            tour(game, chance)
    require(any(b"list-opponent" in request for request in requests), "the game never asked for opponents")


def trials(options, _):
    return [(name, play_against, (MANNERS[name],)) for name in (MANNERS if options.long else SAMPLED_MANNERS)]
