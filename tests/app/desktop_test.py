"""Starts the real game as a player does, from the build folder and installed, on a display of its own with a window
manager.

Usage: desktop_test.py BUILD_FOLDER [options of unittest]
"""

import itertools
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120
FIRST_SIZE = (270, 480)
LATER_SIZE = (480, 640)
TAPS = ["AgeQuestionWindow/yesButton", "PrivacyPolicyWindow/okButton", "place0/dollPreview"]
EDITOR = "DollEditorInterface/doneButton"
# Out of 255. It allows for sparkles, blinking and a doll that is dressed at random.
LIKENESS = 5


def until(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        time.sleep(0.2)
    return result


def difference(first, second):
    return sum(ImageStat.Stat(ImageChops.difference(first, second)).mean) / 3


def zone_of_midday():
    """A time zone in which it is now about noon, so that no day ends while a test runs."""
    hours_ahead = 12 - time.gmtime().tm_hour
    return f"NOON{-hours_ahead:+d}"


def is_asleep(process):
    def ticks():
        fields = Path(f"/proc/{process.pid}/stat").read_text().split()
        return int(fields[13]) + int(fields[14])

    before = ticks()
    time.sleep(2)
    return ticks() - before <= 2


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.home = self.folder / "data" / "pimbo-dolls"
        # The desktop's libraries keep a few blocks until the process ends.
        (self.folder / "leaks").write_text("leak:libdbus-1\n")
        self.environment = {
            "PATH": os.environ["PATH"], "HOME": str(self.folder), "XDG_DATA_HOME": str(self.home.parent),
            "XDG_RUNTIME_DIR": str(self.folder), "LANG": "en_US.UTF-8", "SDL_AUDIODRIVER": "absent",
            "LSAN_OPTIONS": f"suppressions={self.folder}/leaks:print_suppressions=0",
        }

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(process.terminate)
        return process

    def run_to_end(self, *command, **options):
        return subprocess.run(command, env=self.environment, cwd=self.folder, capture_output=True, text=True,
                              timeout=2 * PATIENCE_SECONDS, **options)

    def expect_answer(self, arguments, code, message):
        result = self.run_to_end(BUILD / "pimbo-dolls", *arguments)
        self.assertIn(message, result.stdout + result.stderr)
        self.assertEqual(result.returncode, code)


    def drive(self, home, script, *options):
        result = self.run_to_end(BUILD / "pimbo-drive", "--home", home, *options, "-", input=script)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result

    def rehearse(self, size, targets=(*TAPS, EDITOR), start=""):
        """Has pimbo-drive play the start and walk through the targets, and gives each screen's picture and the middle
        of its target."""
        script = start
        for number, target in enumerate(targets):
            script += f"until-reachable {target}\nwait 2\nshot {number}.png\n"
            script += f"list {target.split('/')[1]}\ntap {target}\n"
        shape = "{}x{}".format(*size)
        result = self.drive(shape, script, "--size", shape)
        screens = []
        for number, target in enumerate(targets):
            path = target.replace("/", r"/(?:\S+/)?")
            x, y, width, height = map(int, re.search(path + r" (-?\d+),(-?\d+) (\d+)x(\d+)", result.stdout).groups())
            picture = Image.open(self.folder / f"{number}.png").convert("RGB")
            screens.append((target, picture, (x + width // 2, y + height // 2)))
        return screens

    def open_desktop(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "800x900x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.start("openbox", "--startup", f"touch {self.folder}/ready", stdout=subprocess.DEVNULL)
        until((self.folder / "ready").exists, "the window manager")

    def xdotool(self, *arguments):
        return self.run_to_end("xdotool", *map(str, arguments), check=True).stdout

    def expect_screen(self, window, name, expected):
        def shows():
            corner = self.xdotool("mousemove", "--window", window, 0, 0, "getmouselocation")
            x, y = map(int, re.findall(r"\d+", corner)[:2])
            shown = ImageGrab.grab((x, y, x + expected.width, y + expected.height),
                                   xdisplay=self.environment["DISPLAY"])
            shown.save(BUILD / "desktop.png")
            return difference(shown, expected) < LIKENESS

        until(shows, f"the screen of {name}; {BUILD}/desktop.png shows what came instead")


class WithoutDisplay(GameTest):
    def test_the_game_says_why_it_does_not_start(self):
        (self.folder / "file").touch()
        for arguments, code, message in [
            (["--help"], 0, f"--home DIR={self.home}"),
            (["--hmoe"], 2, "--hmoe"),
            (["--size", "big"], 2, "WxH"),
            (["--home", "file/home"], 1, "cannot create its folder"),
            ([], 1, "no display"),
        ]:
            with self.subTest(arguments):
                self.expect_answer(arguments, code, message)


class OnADesktop(GameTest):
    def test_a_player_opens_a_doll_resizes_minimises_and_closes(self):
        # The first doll's clothes may meet the day's challenge as her editor opens, and its window would cover the
        # editor. So each game here counts today's challenge as done before it begins, the real one in a home that
        # pimbo-drive prepares up to the first question, and today lasts for hours yet.
        self.environment["TZ"] = zone_of_midday()
        screens = self.rehearse(FIRST_SIZE, start="skip-challenge\n")
        resized_editor = self.rehearse(LATER_SIZE, start="skip-challenge\n")[-1][1]
        self.drive(self.home, "skip-challenge\n")
        for before, after in itertools.pairwise(screens):
            self.assertGreater(difference(before[1], after[1]), LIKENESS, "Two screens cannot be told apart")
        self.open_desktop()
        game = self.start(BUILD / "pimbo-dolls", "--size", "{}x{}".format(*FIRST_SIZE), stderr=subprocess.PIPE)
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Pimbo Dolls").strip()

        for target, picture, point in screens:
            self.expect_screen(window, target, picture)
            if target != EDITOR:
                self.xdotool("mousemove", "--window", window, *point, "click", 1)
        self.xdotool("windowmove", window, 20, 20, "windowsize", "--sync", window, *LATER_SIZE)
        self.expect_screen(window, "the resized editor", resized_editor)
        self.expect_answer([], 1, "already running")

        self.assertFalse(is_asleep(game))
        self.xdotool("windowminimize", window)
        until(lambda: is_asleep(game), "the minimised game to sleep")
        self.xdotool("windowactivate", "--sync", window)
        self.expect_screen(window, "the restored editor", resized_editor)

        self.run_to_end("wmctrl", "-i", "-c", window, check=True)
        log = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual(game.returncode, 0, log)
        self.assertRegex(log, r"\A.*Playing without sound.*\n\Z")
        self.assertTrue((self.home / "game" / "save.json").exists())
        self.assertEqual(json.loads((self.home / "preferences.json").read_text())["yes_age"], 1)


class Installed(GameTest):
    """The installed game and server, started from / as a desktop entry starts them."""

    def setUp(self):
        super().setUp()
        self.prefix = self.folder / "prefix"
        self.run_to_end("cmake", "--install", BUILD, "--prefix", self.prefix, check=True)
        self.content = self.prefix / "share" / "games" / "pimbo-dolls"

    def entry_command(self):
        """The command of the installed desktop entry, which a desktop runs without the prefix's bin on its PATH."""
        entry = (self.prefix / "share" / "applications" / "pimbo-dolls.desktop").read_text()
        command = shlex.split(re.search(r"^Exec=(.*)$", entry, re.M).group(1))
        self.assertTrue(Path(command[0]).is_absolute(), command)
        return command

    def test_the_installed_server_serves_the_games_documents_and_keeps_its_state_in_its_home(self):
        home = self.folder / "server-home"
        server = self.start(self.prefix / "bin" / "pimbo-server", "--home", home, cwd="/", stdout=subprocess.PIPE)
        address = server.stdout.readline().split()[-1]
        with urllib.request.urlopen(address + "/config/settings.json", timeout=PATIENCE_SECONDS) as answer:
            self.assertIn("maxDollSlotsCount", json.loads(answer.read()))
        self.assertTrue((home / "server").is_dir())

    def test_the_installed_game_starts_again_after_its_home_in_the_prefix_is_deleted(self):
        self.environment["XDG_DATA_HOME"] = str(self.prefix / "share")
        home = self.prefix / "share" / "pimbo-dolls"
        target, question, _ = self.rehearse(FIRST_SIZE, TAPS[:1])[0]
        self.open_desktop()
        for attempt in ["first", "after its home was deleted"]:
            with self.subTest(attempt):
                game = self.start(*self.entry_command(), "--size", "{}x{}".format(*FIRST_SIZE), cwd="/",
                                  stderr=subprocess.PIPE)
                window = self.xdotool("search", "--sync", "--onlyvisible", "--name", "Pimbo Dolls").strip()
                self.expect_screen(window, target, question)
                self.run_to_end("wmctrl", "-i", "-c", window, check=True)
                log = game.communicate(timeout=PATIENCE_SECONDS)[1]
                self.assertEqual(game.returncode, 0, log)
                self.assertRegex(log, r"\A.*Playing without sound.*\n\Z")
                self.assertTrue((home / "game").is_dir())
                shutil.rmtree(home)

    def test_without_its_content_each_program_names_every_place_that_it_looked_in(self):
        shutil.rmtree(self.content)
        for program in ["pimbo-dolls", "pimbo-server"]:
            with self.subTest(program):
                result = self.run_to_end(self.prefix / "bin" / program)
                self.assertIn(f"neither in {self.prefix}/bin/content nor in {self.content}", result.stderr)
                self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
