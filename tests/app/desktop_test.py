"""Starts the real game as a player does, from the build folder and installed, on a display of its own with a window
manager.

Usage: desktop_test.py BUILD_FOLDER [options of unittest]
"""

import itertools
import json
import os
import pwd
import re
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request
from pathlib import Path

from PIL import Image, ImageChops, ImageGrab, ImageStat

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE_SECONDS = 120
FIRST_SIZE = (270, 480)
LATER_SIZE = (480, 640)
SCREEN = (800, 900)
SMALLEST_HEIGHT = 320  # Of the game's own window.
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

    def expect_answer(self, arguments, code, message, **options):
        result = self.run_to_end(BUILD / "pimbo-dolls", *arguments, **options)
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
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "{}x{}x24".format(*SCREEN), "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        self.start("openbox", "--startup", f"touch {self.folder}/ready", stdout=subprocess.DEVNULL)
        until((self.folder / "ready").exists, "the window manager")

    def xdotool(self, *arguments):
        return self.run_to_end("xdotool", *map(str, arguments), check=True).stdout

    def message_windows(self):
        """The game's windows that are too low to play in."""
        windows = set()
        for window in self.run_to_end("xdotool", "search", "--onlyvisible", "--name", "Pimbo Dolls").stdout.split():
            geometry = re.search(r"Geometry: \d+x(\d+)", self.run_to_end("xdotool", "getwindowgeometry", window).stdout)
            if geometry and int(geometry.group(1)) < SMALLEST_HEIGHT:
                windows.add(window)
        return windows

    def expect_told(self, arguments, message, **options):
        """Starts a game that cannot go on, which waits until the player has closed the window that says why."""
        before = self.message_windows()
        command = options.pop("executable", BUILD / "pimbo-dolls")
        game = self.start(command, *arguments, stderr=subprocess.PIPE, **options)
        told = until(lambda: self.message_windows() - before, "the window that says why").pop()
        width = int(re.search(r"Geometry: (\d+)x", self.xdotool("getwindowgeometry", told)).group(1))
        self.assertLessEqual(width, SCREEN[0], "The window that says why is wider than the screen")
        self.assertIsNone(game.poll())
        self.run_to_end("wmctrl", "-i", "-c", told, check=True)
        log = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertIn(message, log)
        self.assertEqual(game.returncode, 1)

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
            (["--server", "ftp://127.0.0.1:9"], 2, "not a usable URL"),
            # Every path is put after the address, so it can hold neither.
            (["--server", "http://127.0.0.1:9/?a=1"], 2, "not a usable URL"),
            (["--server", "http://127.0.0.1:9/#top"], 2, "not a usable URL"),
            (["--home", "file/home"], 1, "cannot create its folder"),
            ([], 1, "no display"),
        ]:
            with self.subTest(arguments):
                self.expect_answer(arguments, code, message)

    def test_the_game_says_what_the_system_has_run_short_of(self):
        hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
        for limits, message in [
            ((20, 20), "only 20 files open at once"),
            # A soft limit is raised as far as the hard one allows.
            ((20, hard), "no display"),
        ]:
            with self.subTest(limits):
                self.expect_answer([], 1, message,
                                   preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_NOFILE, limits))

    def test_a_write_past_the_file_size_limit_fails_as_on_a_full_disk(self):
        def limited():
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

        with self.subTest("pimbo-drive"):
            played = self.run_to_end(BUILD / "pimbo-drive", "--home", "drive", "-", preexec_fn=limited,
                                     input="allow-errors Cannot\nget-started\n")
            self.assertIn("File too large", played.stderr)
            self.assertEqual(played.returncode, 0, played.stderr[-2000:])
        with self.subTest("pimbo-event-sample"):
            toured = self.run_to_end(BUILD / "pimbo-event-sample", "--home", "sample", "--tour", preexec_fn=limited)
            self.assertIn("File too large", toured.stderr)
            self.assertEqual(toured.returncode, 1)
        with self.subTest("pimbo-server"):
            server = self.start(BUILD / "pimbo-server", "--home", self.folder / "server", stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, preexec_fn=limited)
            address = server.stdout.readline().split()[-1]
            form = {"request_type": 5, "user_id": "me", "coins": 1, "diamonds": 2}
            body = "".join(f'--x\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n{value}\r\n'
                           for name, value in form.items()) + "--x--\r\n"
            balance = urllib.request.Request(address + "/pimbo-dolls/contest/script2.php", data=body.encode(),
                                             headers={"Content-Type": "multipart/form-data; boundary=x"})
            with self.assertRaises(urllib.error.HTTPError) as refusal:
                urllib.request.urlopen(balance, timeout=PATIENCE_SECONDS)
            self.assertEqual(refusal.exception.code, 500)
            self.assertIsNone(server.poll())

    def test_one_home_keeps_the_state_of_one_server_at_a_time(self):
        home = self.folder / "shared"
        server = self.start(BUILD / "pimbo-server", "--home", home, stdout=subprocess.PIPE)
        address = server.stdout.readline().split()[-1]

        def play(*arguments):
            return self.run_to_end(BUILD / "pimbo-drive", "--home", home, *arguments, "-", input="wait 1\n")

        for program, refused in [("pimbo-server", self.run_to_end(BUILD / "pimbo-server", "--home", home)),
                                 ("a game with a server of its own", play())]:
            with self.subTest(program):
                self.assertIn(f"{home / 'server'}: another game or pimbo-server is using this folder", refused.stderr)
                self.assertIn("--home DIR", refused.stderr)
                self.assertEqual(refused.returncode, 1)
        with self.subTest("a game that plays with that server"):
            self.assertEqual(play("--server", address).returncode, 0)
        server.terminate()
        server.wait(timeout=PATIENCE_SECONDS)
        with self.subTest("once the server has stopped"):
            self.assertEqual(play().returncode, 0)

    def test_a_lock_that_is_no_file_is_named_and_never_waited_on(self):
        home = self.folder / "piped"
        for program, lock, arguments in [("pimbo-dolls", home / ".lock", []),
                                         ("pimbo-drive", home / "server" / ".lock", ["-"]),
                                         ("pimbo-server", home / "server" / ".lock", [])]:
            with self.subTest(program, lock=lock.relative_to(home)):
                lock.parent.mkdir(parents=True, exist_ok=True)
                os.mkfifo(lock)
                result = self.run_to_end(BUILD / program, "--home", home, *arguments, input="wait 1\n")
                self.assertIn(f"{lock}: ", result.stderr)
                self.assertIn("no ordinary file; remove it", result.stderr)
                self.assertEqual(result.returncode, 1)
                lock.unlink()

    def test_without_a_home_in_the_environment_each_program_asks_the_system_or_for_one(self):
        # That user may not read the suppressions, and no program here gets as far as the desktop's libraries.
        del self.environment["HOME"], self.environment["XDG_DATA_HOME"], self.environment["LSAN_OPTIONS"]
        usual = Path(pwd.getpwuid(os.getuid()).pw_dir) / ".local" / "share" / "pimbo-dolls"
        known = {entry.pw_uid for entry in pwd.getpwall()}
        stranger = next(uid for uid in itertools.count(4242) if uid not in known)
        for program in ["pimbo-dolls", "pimbo-server"]:
            with self.subTest(program):
                self.assertIn(f"--home DIR={usual}", self.run_to_end(BUILD / program, "--help").stdout)
            with self.subTest(program, user="unknown to the system"):
                if os.geteuid() != 0:
                    self.skipTest("only root may start a program as a user that the system does not know")
                # Opened here, since that user may not be let into the build folder.
                executable = os.open(BUILD / program, os.O_RDONLY)
                self.addCleanup(os.close, executable)
                result = self.run_to_end(f"/proc/self/fd/{executable}", pass_fds=[executable], user=stranger)
                self.assertIn("pass --home DIR", result.stderr)
                self.assertEqual(result.returncode, 1)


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
        self.expect_told([], "already running")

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


    def test_a_start_that_ends_says_why_in_a_window_as_well(self):
        self.open_desktop()
        (self.folder / "file").touch()
        for arguments, limits, message in [
            (["--home", "file/home"], None, "cannot create its folder"),
            # A path is broken into lines too, at its folders.
            (["--home", "file/" + "/".join(["папка-для-игры"] * 10)], None, "папка-для-игры: the game cannot"),
            ([], (20, 20), "only 20 files open at once"),
        ]:
            with self.subTest(message):
                self.expect_told(arguments, message, cwd=self.folder, preexec_fn=limits and (
                    lambda: resource.setrlimit(resource.RLIMIT_NOFILE, limits)))
        with self.subTest("a driver that shows nothing waits for nobody"):
            self.environment["SDL_VIDEODRIVER"] = "offscreen"
            self.expect_answer(["--home", "file/home"], 1, "cannot create its folder")
            del self.environment["SDL_VIDEODRIVER"]
        if os.geteuid() != 0:
            self.skipTest("only root may give the save away and still play")
        # The save belongs to another user, and the game plays without root's right to read any file.
        save = self.home / "game" / "save.json"
        save.parent.mkdir(parents=True)
        save.write_text("{}")
        os.chown(save, 65534, 65534)
        save.chmod(0o600)
        unread = ["setpriv", "--bounding-set", "-dac_override,-dac_read_search", BUILD / "pimbo-dolls"]
        with self.subTest("a save that the game cannot read"):
            self.expect_told(unread[1:], "the game cannot read this file", executable=unread[0])
        with self.subTest("told to end while it waits for the player"):
            before = self.message_windows()
            game = self.start(*unread, stderr=subprocess.DEVNULL, start_new_session=True)
            self.addCleanup(game.kill)
            until(lambda: self.message_windows() - before, "the window that says why")
            os.killpg(game.pid, signal.SIGTERM)
            self.assertEqual(game.wait(timeout=PATIENCE_SECONDS), -signal.SIGTERM)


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
                self.assertTrue((home / "game" / "save.json").is_file())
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
