"""Kills in the middle of play, and a disk that takes no more."""

import fcntl
import json
import os
import shutil
import signal
import subprocess
import time
from collections import Counter
from contextlib import suppress
from functools import partial

from game import STEPS, Trial, require, steps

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


# Each prize: what comes before the tap, the tap, and what takes the prize where it is still offered. The last lines
# check that it was paid once, and is marked as taken. Apart from the prize, nothing in these homes pays.
EVENT_STAGE = steps("no-diary-prizes", "start") + "skip-challenge\n" + steps("open-doll") + """
    scroll-to categoryStrip/btn_17
    tap categoryStrip/btn_17
    tap itemStrip/17_001
    until DollEditorInterface/tagContainer tag_fairy
    tap doneButton
    until-reachable EventButton/button
    tap EventButton/button
    wait 1
""" + steps("open-gift")
DIARY_PRIZE = steps("start", "open-doll") + """
    tap btnDiary
    wait 0.5
    tap mainPrise
    wait 0.5
"""
WINGS = steps("open-doll") + """
    scroll-to categoryStrip/btn_17
    tap categoryStrip/btn_17
"""
CHALLENGE = steps("start") + WINGS
OPEN_EVENT = """
    until-reachable EventButton/button
    tap EventButton/button
    wait 1
"""
# Once the prize is taken, the diary opens from the editor only.
OPEN_DIARY = steps("open-doll") + """
    tap btnDiary
    wait 0.5
"""
PRIZES = {
    "event-stage": (EVENT_STAGE, "tap getRewardButton\nwait 4\n",
                    OPEN_EVENT + "tap-if stage#1/getRewardsButton\nwait 2\ntap-if rewardAnimClickButton\nwait 2\n"
                    "tap-if getRewardButton\nwait 4\n",
                    OPEN_EVENT + "expect stage#1/takeRewardedMarker\nexpect-json game/save.json /money 80\n"),
    "diary-prize": (DIARY_PRIZE, "tap buttonClaim\nwait 4\n",
                    OPEN_DIARY + "tap-if mainPrise\nwait 0.5\ntap-if buttonClaim\nwait 4\n",
                    "expect-json game/diary_save.json /tasksForDolls/pairs/0/Value/priseForAllTasksClaimed true\n"
                    "expect-json game/save.json /money 90\nexpect-json game/save.json /diamonds 45\n"),
    # Met by the dress that the day's challenge names; the window that opens pays as it closes.
    "challenge": (CHALLENGE, "tap itemStrip/17_001\nuntil-reachable DailyChallengeRewardWindow/okButton\n"
                  "tap DailyChallengeRewardWindow/okButton\nwait 2\n",
                  # A kill that came before the dress was counted leaves the challenge to be met again. Once it was
                  # counted, the start alone pays.
                  lambda game: "wait 2\n" if game.read("game/save.json").get("currentDailyChallengeProgress") else
                  WINGS + "tap itemStrip/17_001\nwait 2\ntap-if DailyChallengeRewardWindow/okButton\nwait 2\n",
                  "expect-json game/save.json /diamonds 42\nexpect-gone dailyChallengeButton/indicator\n"),
    "daily-reward": (steps("start"), steps("collect-daily-reward"),
                     "until-reachable dailyRewardButton\ntap-if dailyRewardButton/indicator\nwait 1\n"
                     "tap-if getRewardButton\nwait 4\n",
                     "expect-json game/save.json /money 65\nexpect-json game/save.json /dailyRewardSequence 1\n"),
}
WATCHED = ["", "game"]  # Where the save, the diary and the preferences lie.


def prepare_prize(kind, game):
    (game.home / "game").mkdir(exist_ok=True)
    if kind == "diary-prize":
        shutil.copy(STEPS / "diary_finished.json", game.home / "game/diary_save.json")
    if kind == "challenge":
        save = json.loads((STEPS / "tour.play").read_text().split("'")[1])
        game.write("game/save.json", {**save, "money": 50, "diamonds": 40, "currentDailyChallenge": 4,
                                      "currentDailyChallengeOptionString": "17_001",
                                      "lastGeneratedDailyChallengeRewardTime": str(game.now)})


def read_waiting(pipe):
    """All that the pipe holds now, without waiting for more."""
    chunks = []
    with suppress(BlockingIOError):
        while chunk := os.read(pipe, 1 << 16):
            chunks.append(chunk)
    return b"".join(chunks).decode(errors="replace")


def play_until_change(game, script, mark, change):
    """Stops the game at each change of a watched folder, and kills it at the given change after it printed the mark.
    A game that gets to its end first is let be."""
    process = game.launch(script)
    pipe = process.stdout.fileno()
    os.set_blocking(pipe, False)
    descriptors = [os.open(game.home / folder, os.O_RDONLY) for folder in WATCHED]
    output, changes = "", 0
    try:
        for descriptor in descriptors:
            fcntl.fcntl(descriptor, fcntl.F_SETSIG, signal.SIGSTOP)
            fcntl.fcntl(descriptor, fcntl.F_SETOWN, process.pid)
            fcntl.fcntl(descriptor, fcntl.F_NOTIFY, fcntl.DN_CREATE | fcntl.DN_MODIFY | fcntl.DN_RENAME |
                        fcntl.DN_DELETE | fcntl.DN_MULTISHOT)
        while True:
            _, status = os.waitpid(process.pid, os.WUNTRACED | os.WNOHANG)
            # Stopped, all that it printed before this change is in the pipe.
            output += read_waiting(pipe)
            if status == 0:
                time.sleep(0.001)
            elif os.WIFSTOPPED(status):
                changes += mark in output
                os.kill(process.pid, signal.SIGKILL if changes == change else signal.SIGCONT)
            else:
                process.returncode = os.waitstatus_to_exitcode(status)
                break
    finally:
        for descriptor in descriptors:
            os.close(descriptor)
    output += read_waiting(pipe)
    game.judge(output, process.returncode in (0, -signal.SIGKILL) and "FAILED" not in output)
    return output


def prize_kill(kind, change, game, homes):
    """Kills the game at a change of a file after the tap that takes the prize; the next start settles it."""
    before, tap, take, check = PRIZES[kind]
    prepare_prize(kind, game)
    play_until_change(game, before + "echo tapping\n" + tap, "tapping", change)
    require_whole(game, dolls=())
    take = take(game) if callable(take) else take
    game.play("get-started\n" + take + "restart\nget-started\n" + check)
    return Counter({"prizes killed": 1})


KILLS = Trial(long={**{f"home-{number}": partial(kills, 20) for number in range(50)},
                    **{f"{kind}-{change}": partial(prize_kill, kind, change) for kind in PRIZES for change in
                       range(1, 9)}},
              short={"home": partial(kills, 2), **{f"{kind}-{change}": partial(prize_kill, kind, change)
                                                  for kind, change in (("event-stage", 6), ("diary-prize", 3),
                                                                       ("challenge", 7))}})

FULL_DISK = Trial(long={f"{room}-bytes": partial(full_disk, room) for room in (0, 1, 500, 2000, 4096, 20_000, 100_000)},
                  short={"500-bytes": partial(full_disk, 500)})
