"""One case's game: a home folder, and scripts played on it by pimbo-drive."""

import json
import os
import random
import shutil
import subprocess
from collections import Counter
from dataclasses import dataclass
from datetime import datetime
from pathlib import Path

STEPS = Path(__file__).resolve().parent.parent / "journeys" / "steps"
MONDAY = datetime(2027, 3, 1, 10)
CPU_SECONDS = 3600  # A game that needs more is caught in a loop.
# The salon logs this as an error whenever a crowded area takes the last of its tries, as it is meant to; random play
# comes upon it now and then.
MEANT_ERRORS = "allow-errors 'Exceeded maximum attempts to find position'\n"

# Many games run side by side, so each draws on its own thread.
ENVIRONMENT = {"LP_NUM_THREADS": "0", "UBSAN_OPTIONS": "print_stacktrace=1", "ASAN_OPTIONS": "quarantine_size_mb=64",
               **os.environ}


class Fault(Exception):
    """What the game did wrong."""


@dataclass
class Trial:
    """Cases by name. A case takes a Game and the Homes, raises Fault, and may give counts to be added up."""

    long: dict
    short: dict
    must_count: tuple = ()


def require(condition, complaint):
    if not condition:
        raise Fault(complaint)


def steps(*names):
    return "".join(f'include "{STEPS / name}.play"\n' for name in names)


def monkey_reports(output):
    return [json.loads(line) for line in output.splitlines() if line.startswith('{"steps"')]


def count_steps(output):
    return Counter({"monkey steps": sum(report["steps"] for report in monkey_reports(output))})


class Game:
    def __init__(self, drive, folder, seed):
        self.drive = drive.resolve()
        self.folder = folder
        self.home = folder / "home"
        self.chance = random.Random(seed)
        self.now = MONDAY
        self.size = "540x960"
        shutil.rmtree(folder, ignore_errors=True)
        self.home.mkdir(parents=True)

    def launch(self, script, limits=()):
        """Starts a script and gives its process. The script and the command stay in the folder."""
        (self.folder / "script.play").write_text(MEANT_ERRORS + script)
        command = ["prlimit", f"--cpu={CPU_SECONDS}", *limits, self.drive, "--home", self.home, "--size", self.size,
                   "--seed", str(self.chance.randrange(1 << 30)), "--now", str(self.now), self.folder / "script.play"]
        (self.folder / "command").write_text(subprocess.list2cmdline(command) + "\n")
        # With the signals at their defaults, as a desktop or a shell starts the game, and not as Python leaves them.
        return subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=ENVIRONMENT,
                                text=True, errors="replace", restore_signals=True)

    def play(self, script, limits=()):
        """Plays a script to its end and gives what it printed. Even where errors are allowed, exceptions are not."""
        process = self.launch(script, limits)
        output = process.communicate()[0]
        self.judge(output, process.returncode == 0)
        return output

    def judge(self, output, ended_well):
        (self.folder / "output.log").write_text(output)
        lines = [line[:300] for line in output.splitlines()]
        require(ended_well, "\n".join(lines[-60:] if "Sanitizer" in output else lines[-6:]))
        exceptions = [line for line in lines if "Unhandled exception" in line]
        require(not exceptions, "\n".join(exceptions[:3]))

    def read(self, path):
        try:
            return json.loads((self.home / path).read_text())
        except (OSError, ValueError) as error:
            raise Fault(f"{path}: {error}") from error

    def write(self, path, document):
        (self.home / path).write_text(json.dumps(document))

    def doll_names(self):
        return {doll["id"]: doll["dollname"] for doll in self.read("game/save.json")["dolls"]}

    def files_set_aside(self):
        return list(self.home.rglob("*.damaged*"))
