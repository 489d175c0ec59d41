"""Runs the real set-up script as a user who is not root, on a system where no package is installed yet."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

TREE = Path(__file__).resolve().parents[2]
SCRIPT = TREE / "tools" / "setup"
NOBODY = 65534


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder.chmod(0o755)
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for tool in ("comm", "sort", "sed", "readlink", "dirname", "nproc", "sh", "bash"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        # Nothing is installed.
        self.tool("dpkg-query", "exit 0")
        self.script = self.folder / "setup"
        shutil.copy(SCRIPT, self.script)

    def tool(self, name, body):
        (self.bin / name).write_text(f"#!/bin/sh\n{body}\n")
        (self.bin / name).chmod(0o755)

    def run_as_user(self, *arguments, folder=None):
        return self.run_command_as_user(["/bin/bash", str(self.script), *arguments], folder or self.folder)

    def run_command_as_user(self, command, folder):
        if os.geteuid() == 0:
            command = [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]
        return subprocess.run(command, capture_output=True, text=True, cwd=folder, env={"PATH": str(self.bin)})

    def checkout(self, path):
        """The two commands and the set-up script, copied to PATH under the test's folder."""
        checkout = self.folder / path
        (checkout / "tools").mkdir(parents=True)
        for name in ("check", "play", "tools/setup"):
            shutil.copy(TREE / name, checkout / name)
        return checkout

    def line_for_root(self, stderr):
        lines = [line.strip() for line in stderr.splitlines() if line.strip().startswith("su -c ")]
        self.assertEqual(len(lines), 1, stderr)
        return lines[0]

    def test_without_sudo_it_says_what_to_do_and_names_the_packages(self):
        result = self.run_as_user("--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        for part in ("clang-19", "libsdl2-dev", "libgtest-dev", "as root", f"su -c '{self.script} --check'"):
            self.assertIn(part, result.stderr)
        self.assertNotIn("not found", result.stderr)

    def test_the_line_for_root_works_as_printed_from_any_folder(self):
        home = self.folder / "home"
        home.mkdir()
        # This su hands its command to a shell as root's would, but as the same user, which shows where the line leads.
        handed = self.folder / "handed"
        handed.touch()
        handed.chmod(0o666)
        self.tool("su", f'[ "$1" = -c ] || exit 2\nprintf %s "$2" > {handed}\nexec bash -c "$2"')
        cases = [
            # case, where the checkout is, what runs, what root's shell is handed
            ("check from another folder", "pimbo-dolls", "check", "{setup} --check"),
            ("play from another folder", "games/pimbo-dolls", "play", "{setup}"),
            ("a path with a space", "My Games/pimbo-dolls", "check", '"{setup}" --check'),
            ("a path with an apostrophe", "Sam's Games/pimbo-dolls", "play", '"{setup}"'),
            ("a path with quotes and a dollar", 'it\'s "$HOME"/pimbo-dolls', "play",
             '"{folder}/it\'s \\"\\$HOME\\"/pimbo-dolls/tools/setup"'),
        ]
        for case, path, command, expected in cases:
            with self.subTest(case):
                checkout = self.checkout(path)
                result = self.run_command_as_user([str(checkout / command)], home)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("These packages are missing", result.stderr)
                line = self.line_for_root(result.stderr)
                for shell in ("bash", "sh"):
                    with self.subTest(case, pasted_into=shell):
                        handed.write_text("")
                        ran = self.run_command_as_user([shell, "-c", line], home)
                        self.assertEqual(handed.read_text(), expected.format(setup=checkout / "tools" / "setup",
                                                                             folder=self.folder))
                        self.assertEqual(ran.returncode, 1, ran.stderr)
                        self.assertIn("These packages are missing", ran.stderr)

    def test_where_sudo_refuses_it_prints_the_line_for_root_but_not_where_apt_get_fails(self):
        cases = [
            # case, what sudo says, how it ends, whether the line for root is printed
            ("sudo refuses", "nobody is not in the sudoers file.", 1, True),
            ("apt-get fails", "E: The repository does not have a Release file.", 100, False),
        ]
        for case, says, status, told in cases:
            with self.subTest(case):
                self.tool("sudo", f'echo "{says}" >&2; exit {status}')
                result = self.run_as_user("--check")
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(says, result.stderr)
                for part in ("These packages are", "clang-19", "libgtest-dev", f"su -c '{self.script} --check'"):
                    self.assertEqual(part in result.stderr, told, (part, result.stderr))

    def test_with_sudo_it_installs_through_it(self):
        calls = self.folder / "calls"
        calls.touch()
        calls.chmod(0o666)
        self.tool("sudo", f'echo "$*" >> {calls}')
        result = self.run_as_user()
        self.assertEqual(result.returncode, 0, result.stderr)
        update, install = calls.read_text().splitlines()
        self.assertTrue(update.startswith("env DEBIAN_FRONTEND=noninteractive apt-get") and update.endswith(" update"))
        self.assertIn(" install --yes --no-install-recommends ", install)
        self.assertIn(" clang-19 ", install)


if __name__ == "__main__":
    unittest.main()
