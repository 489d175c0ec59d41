"""Runs the real content build over small source folders."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

import numpy
from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "tools" / "content"
RATE = 44100


def svg(attributes=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 0 100 80" width="100" height="80" {attributes}>'
            '<rect x="-30" y="10" width="40" height="20" fill="#f00" opacity="0.5"/></svg>')


class ContentBuild(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = self.folder / "source", self.folder / "output"

    def build(self, files, succeeds=True):
        for name, text in files.items():
            (self.source / name).parent.mkdir(parents=True, exist_ok=True)
            (self.source / name).write_text(text)
        result = subprocess.run([sys.executable, "-B", TOOL, self.source, self.output], capture_output=True, text=True,
                                env={**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")})
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def samples(self, name):
        command = ["sox", self.output / name, "-t", "f32", "-", "remix", "1"]
        return numpy.frombuffer(subprocess.run(command, capture_output=True, check=True).stdout, numpy.float32)

    def test_a_sprite_is_trimmed_and_remembers_its_canvas(self):
        cases = {
            "plain": ("", (40, 20), {}),
            "small": ('data-scale="0.5" data-pivot="0.5 0"', (20, 10), {"pivot": [0.5, 0]}),
            "sliced": ('data-slice="1 2 3 4"', (100, 80), {"rect": [0, 0, 100, 80], "slice": [1, 2, 3, 4]}),
        }
        self.build({f"art/{name}.svg": svg(case[0]) for name, case in cases.items()} | {"server/banner.svg": svg()})
        usual = {"size": [100, 80], "rect": [20, 10, 40, 20], "pivot": [0.5, 0.5], "slice": [0, 0, 0, 0]}
        for name, (_, size, differences) in cases.items():
            with self.subTest(name), Image.open(self.output / f"art/{name}.png") as picture:
                self.assertEqual(picture.size, size)
                self.assertEqual(json.loads(picture.text["sprite"]), usual | differences)
                self.assertEqual(picture.getextrema()[0][1], 255, "alpha must be straight")
        with Image.open(self.output / "server/banner.png") as banner:
            self.assertEqual(banner.size, (100, 80))

    def test_music_loops_on_the_bar_and_clips_are_trimmed_and_level(self):
        self.build({
            "sounds/theme.abc": "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz C E z|[Q:1/4=60] G A B c|\n",
            "sounds/rest.abc": "X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nC E z z|\n",
            "sounds/loud.sox": "# Three at once would clip.\n" + "synth 0.3 sine 440 pad 0.5 0.5\n" * 3,
            "sounds/faint.sox": "synth 0.3 sine 440 vol 0.01\n",
        })
        theme, loud, faint = (self.samples(f"sounds/{name}") for name in ("theme.ogg", "loud.wav", "faint.wav"))
        self.assertAlmostEqual(len(theme) / RATE, 6, delta=0.002)
        self.assertAlmostEqual(len(self.samples("sounds/rest.ogg")) / RATE, 2, delta=0.002)
        self.assertGreater(abs(theme[:RATE // 10]).max(), 0.005, "the last note rings over the opening rest")
        self.assertAlmostEqual(len(loud) / RATE, 0.3, delta=0.01)
        self.assertAlmostEqual(loud.max(), faint.max(), delta=0.01)
        self.assertLess(loud.max(), 0.9)

    def test_a_bundle_holds_built_files_and_follows_changes_behind_its_links(self):
        self.build({
            "art/star.svg": svg(),
            "bundles/served/party/party.asset": "{}",
            "bundles/served/party/hats/hat.svg": svg(),
            "bundles/served/party/badge.png.link": "art/star.svg\n",
            "bundles/shipped/words/ComicNeue-Bold.otf.link": "fonts/ComicNeue-Bold.otf",
        })
        self.build({"art/star.svg": svg('data-scale="0.5"')})
        with zipfile.ZipFile(self.output / "server/bundles/party") as party:
            self.assertEqual(party.namelist(), ["badge.png", "hats/hat.png", "party.asset"])
            self.assertEqual(party.read("badge.png"), (self.output / "art/star.png").read_bytes())
        with zipfile.ZipFile(self.output / "bundles/words") as words:
            self.assertEqual(words.namelist(), ["ComicNeue-Bold.otf"])

    def test_a_rebuild_touches_only_what_changed(self):
        self.build({"kept.json": "1", "edited.json": "1", "lost.json": "1", "old/gone.svg": svg()})
        written = (self.output / "kept.json").stat().st_ino
        (self.source / "old/gone.svg").unlink()
        (self.output / "lost.json").unlink()
        (self.output / "miniature.png").touch()
        self.build({"edited.json": "2"})
        self.assertEqual((self.output / "kept.json").stat().st_ino, written)
        self.assertEqual((self.output / "edited.json").read_text(), "2")
        self.assertEqual(sorted(path.name for path in self.output.iterdir()),
                         ["edited.json", "fonts", "kept.json", "lost.json", "miniature.png"])

    def test_texts_are_split_between_the_game_and_the_server_and_must_be_whole(self):
        def texts(key, **changes):
            return json.dumps({key: {language: language + "{0}" for language in "en es ru jp de".split()} | changes})

        def lists(path):
            return {entry["id"]: entry["list"] for entry in json.loads((self.output / path).read_text())["languages"]}

        self.build({"locales/a.json": texts("a"), "locales/b.json": texts("b")})
        self.assertEqual(list(lists("Config/Localization/locale.json")), ["en", "es", "ru", "jp"])
        self.assertEqual(lists("server/locales/locale.json"), {"de": ["a", "de{0}", "b", "de{0}"]})
        self.assertIn("b lacks ru", self.build({"locales/b.json": texts("b", ru="")}, succeeds=False))
        self.assertIn("placeholders in es", self.build({"locales/b.json": texts("b", es="{1}")}, succeeds=False))

    def test_bad_sources_are_named_until_they_are_mended(self):
        bad = {"art/torn.svg": "<svg", "sounds/endless.sox": "synth sine 440",
               "sounds/thump.sox": "synth 0.2 triangle 470/440", "bundles/served/b/torn.svg": "<svg/>"}
        for errors in (self.build(bad | {"art/fine.svg": svg()}, succeeds=False), self.build({}, succeeds=False)):
            for name in bad:
                self.assertIn(name, errors)
        self.assertTrue((self.output / "art/fine.png").exists())
        self.assertIn("lost.link", self.build({"bundles/served/b/lost.link": "art/none.svg"}, succeeds=False))


if __name__ == "__main__":
    unittest.main()
