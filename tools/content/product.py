"""A built file, known by a hash of all that goes into it, and the cache that every build folder shares."""

import hashlib
import os
import subprocess
import threading
import time
from pathlib import Path

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "pimbo-dolls" / "content"
CACHE_LIFETIME_SECONDS = 30 * 24 * 3600


class ContentError(Exception):
    pass


class Product:
    """`make` runs only when the bytes are asked for and the cache lacks them."""

    def __init__(self, source, ingredients, make, cached=True):
        digest = hashlib.sha256()
        for ingredient in ingredients:
            digest.update(b"%d:%b" % (len(ingredient), ingredient))
        self.key = digest.hexdigest()
        self._source = source
        self._make = make
        self._cached = cached

    def read(self):
        if not self._cached:
            return self._make()
        entry = CACHE / self.key
        try:
            os.utime(entry)
            return entry.read_bytes()
        except OSError:
            pass
        try:
            data = self._make()
        except (ContentError, ValueError) as error:
            raise ContentError(f"{self._source}: {error}") from error
        try:
            write_whole(entry, data)
        except OSError:
            pass  # Without a writable cache the build is only slower.
        return data


def prune_cache():
    oldest = time.time() - CACHE_LIFETIME_SECONDS
    for entry in CACHE.glob("*"):
        try:
            if entry.stat().st_mtime < oldest:
                entry.unlink()
        except OSError:
            pass  # Another build is using the cache too.


def write_whole(path, data):
    """A reader sees the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    draft = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    draft.write_bytes(data)
    draft.replace(path)


def run(*command, stdin=b"", scratch=None):
    """Returns what the command wrote to its standard output. Where a SCRATCH folder is given, the sound and GL
    libraries that the tool loads write nothing in the user's home: the one keeps its runtime files in SCRATCH, the
    other keeps no cache of shaders."""
    environment = None
    if scratch is not None:
        environment = os.environ | {"PULSE_RUNTIME_PATH": str(scratch), "MESA_SHADER_CACHE_DISABLE": "true"}
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, env=environment)
    except FileNotFoundError:
        raise ContentError(f"{command[0]} is not installed; run tools/setup") from None
    if result.returncode != 0:
        raise ContentError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout
