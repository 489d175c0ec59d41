"""Runs the real set-up script as a user who is not root, on a system where no package is installed yet."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "tools" / "setup"
NOBODY = 65534


class Setup(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder.chmod(0o755)
        self.bin = self.folder / "bin"
        self.bin.mkdir()
        for tool in ("comm", "sort", "sed"):
            (self.bin / tool).symlink_to(shutil.which(tool))
        # Nothing is installed.
        self.tool("dpkg-query", "exit 0")
        self.script = self.folder / "setup"
        shutil.copy(SCRIPT, self.script)

    def tool(self, name, body):
        (self.bin / name).write_text(f"#!/bin/sh\n{body}\n")
        (self.bin / name).chmod(0o755)

    def run_as_user(self, *arguments):
        command = ["/bin/bash", str(self.script), *arguments]
        if os.geteuid() == 0:
            command = [shutil.which("setpriv"), f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]
        return subprocess.run(command, capture_output=True, text=True, cwd=self.folder, env={"PATH": str(self.bin)})

    def test_without_sudo_it_says_what_to_do_and_names_the_packages(self):
        result = self.run_as_user("--check")
        self.assertEqual(result.returncode, 1, result.stderr)
        for part in ("clang-19", "libsdl2-dev", "libgtest-dev", "as root", f"su -c '{self.script} --check'"):
            self.assertIn(part, result.stderr)
        self.assertNotIn("not found", result.stderr)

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
