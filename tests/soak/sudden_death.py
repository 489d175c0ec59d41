"""Kills in the middle of play, and a disk that takes no more."""

import fcntl
import os
import signal
import subprocess
import time
from collections import Counter
from contextlib import suppress
from functools import partial

from game import Trial, require, steps

DOLLS = 4
ROUNDS = 200  # More than a game gets through before it is killed.
KEPT_FILES = ["game/save.json", "game/diary_save.json", "preferences.json"]


def rename(name):
    return steps("open-doll") + f"tap dollTab\ntype {name}\nkey enter\n" + """
        until-reachable doneButton
        tap doneButton
        until CabinetInterface
    """


# A doll stored in the last empty place of an advanced home.
NEW_DOLL = f"""
    scroll-to place{DOLLS}/createButton
    tap place{DOLLS}/createButton
    until-reachable doneButton
    tap-if NewPetCongratulationsWindow/okButton
    until-reachable doneButton
    tap doneButton
    until CabinetInterface
"""


def kill_at_next_write(process, folder):
    """Has the kernel send the signal as a file there is being written, which no timer could hit."""
    descriptor = os.open(folder, os.O_RDONLY)
    try:
        fcntl.fcntl(descriptor, fcntl.F_SETSIG, signal.SIGKILL)
        fcntl.fcntl(descriptor, fcntl.F_SETOWN, process.pid)
        fcntl.fcntl(descriptor, fcntl.F_NOTIFY, fcntl.DN_CREATE | fcntl.DN_MODIFY)
        process.wait(timeout=5)
    finally:
        os.close(descriptor)


def read_until(process, mark):
    output = ""
    for line in process.stdout:
        output += line
        if line.startswith(mark):
            break
    return output


def play_until_killed(game, first_number):
    """Renames the first doll to one number after another. Gives the last that the game was seen to have stored."""
    script = "get-started\nskip-challenge\necho loaded\n"
    script += "".join(rename(number) + f"echo stored {number}\n" for number in range(first_number, first_number + ROUNDS))
    process = game.launch(script)
    began = time.monotonic()
    output = read_until(process, game.chance.choice(["loaded", "stored", "stored"])) if game.chance.random() < 0.85 else ""
    time.sleep(game.chance.uniform(0, (time.monotonic() - began) / 3 if output else 1))
    if game.chance.random() < 0.6:
        with suppress(OSError, subprocess.TimeoutExpired):
            kill_at_next_write(process, game.home / game.chance.choice(["game", "game", "game/previews"]))
    process.kill()
    output += process.stdout.read()
    game.judge(output, process.wait() == -signal.SIGKILL and "FAILED" not in output)
    return max((int(line.split()[1]) for line in output.splitlines() if line.startswith("stored")), default=0)


def require_whole(game, dolls=range(DOLLS)):
    for path in KEPT_FILES:
        game.read(path)
    require(not game.files_set_aside(), "a file was left damaged")
    for number in dolls:
        preview = game.home / f"game/previews/{number}.png"
        require(preview.exists() and preview.read_bytes()[-8:-4] == b"IEND", f"{preview.name} is not whole")


def kills(count, game, homes):
    homes.advanced(game, DOLLS, money=1000)
    expected = game.doll_names()
    counts = Counter()
    for life in range(1, count + 1):
        for draft in game.home.rglob("*.new"):
            os.utime(draft, (0, 0))
        first_number = life * ROUNDS
        stored = play_until_killed(game, first_number)
        require_whole(game)
        # She has the name that was last seen stored, or the one that was on its way.
        allowed = [str(stored), str(stored + 1)] if stored else [expected[0], str(first_number)]
        names = game.doll_names()
        require(any(names == {**expected, 0: name} for name in allowed), f"the dolls are {names} after {allowed[0]}")
        expected = names
        counts["kills"] += 1
        counts["kills that cut a write short"] += any(draft.stat().st_mtime for draft in game.home.rglob("*.new"))
    game.play("get-started\n" + steps("open-doll") + f"expect DollEditorInterface/dollNameText {expected[0]}\n")
    return counts


def full_disk(room, game, homes):
    """No file can grow beyond `room` bytes."""
    homes.advanced(game, DOLLS, money=1000)
    before = game.doll_names()
    output = game.play("allow-errors Cannot\nget-started\nskip-challenge\n" + rename("Mia") + NEW_DOLL,
                       [f"--fsize={room}"])
    require("Cannot write" in output, "every write went through")
    require_whole(game)
    names = game.doll_names()
    names.pop(DOLLS, None)
    require(names in (before, {**before, 0: "Mia"}), "a doll was lost")
    # The new doll is not opened again, so only the cabinet can have drawn a preview that the full disk refused.
    game.play("get-started\nskip-challenge\nwait 1\n" + rename("Zoe"))
    names = game.doll_names()
    require_whole(game, names)
    names.pop(DOLLS, None)
    require(names == {**before, 0: "Zoe"}, "the game does not save once there is room again")


KILLS = Trial(long={f"home-{number}": partial(kills, 20) for number in range(50)}, short={"home": partial(kills, 2)})

FULL_DISK = Trial(long={f"{room}-bytes": partial(full_disk, room) for room in (0, 1, 500, 2000, 4096, 20_000, 100_000)},
                  short={"500-bytes": partial(full_disk, 500)})
