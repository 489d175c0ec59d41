"""Runs the real set-up script as a user who is not root, on a system where no package is installed yet."""

import os
import shlex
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
        cases = [
            ("check from another folder", "pimbo-dolls", "check", "--check"),
            ("play from another folder", "games/pimbo-dolls", "play", ""),
            ("a path with a space", "My Games/pimbo-dolls", "check", "--check"),
            ("a path with quotes and a dollar", "it's \"$HOME\"/pimbo-dolls", "play", ""),
        ]
        for case, path, command, arguments in cases:
            with self.subTest(case):
                checkout = self.checkout(path)
                result = self.run_command_as_user([str(checkout / command)], home)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn("These packages are missing", result.stderr)
                # Pasted into a shell in the home folder, su would hand this to a shell of its own.
                su, flag, pasted = shlex.split(self.line_for_root(result.stderr))
                self.assertEqual((su, flag), ("su", "-c"))
                words = self.run_command_as_user(["sh", "-c", f"set -- {pasted}; printf '%s\\n' \"$@\""], home)
                self.assertEqual(words.stdout.splitlines(), [str(checkout / "tools" / "setup"), *arguments.split()])
                ran = self.run_command_as_user(["sh", "-c", pasted], home)
                self.assertEqual(ran.returncode, 1, ran.stderr)
                self.assertIn("These packages are missing", ran.stderr)

    def test_a_sudo_that_refuses_still_names_the_packages_and_the_line_for_root(self):
        self.tool("sudo", 'echo "nobody is not in the sudoers file." >&2; exit 1')
        result = self.run_as_user("--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        for part in ("clang-19", "libgtest-dev", "as root", f"su -c '{self.script} --check'"):
            self.assertIn(part, result.stderr)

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
