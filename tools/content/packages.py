"""Runs pimbo-content over the built content: the built-in items' miniatures, the bundles of items and the sample dolls.

Usage: python3 tools/content/packages.py PROGRAM CONTENT_FOLDER SOURCE_OF_THE_PROGRAM...
"""

import io
import json
import shutil
import sys
import tempfile
import zipfile
from pathlib import Path

from product import ContentError, Product, run, write_whole

ITEM_BUNDLES = "bundles/items/"
MINIATURE_SOURCES = ("catalogue/items/", "art/Elements/", "art/Backgrounds/")
SAMPLES = "server/pimbo-dolls/contest/samples"
SAMPLE_SOURCES = (*MINIATURE_SOURCES, "catalogue/categories", "art/Rig/", "layouts/tools/SampleStage", SAMPLES)


def zip_of(files):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as bundle:
        for name, path in sorted(files.items()):
            bundle.writestr(zipfile.ZipInfo(name), path.read_bytes())
    return archive.getvalue()


def make_pictures(program, command, folder):
    with tempfile.TemporaryDirectory() as data:
        run(program, "--data", data, command, scratch=data)
        return zip_of({path.name: path for path in Path(data, folder).iterdir()})


def make_bundle(program, folder):
    with tempfile.TemporaryDirectory() as data:
        shutil.copytree(folder, Path(data, "BundledAssets", folder.name))
        assets = run(program, "--data", data, "package", folder.name, scratch=data).decode().splitlines()
        return zip_of({asset: Path(data, asset.removeprefix("Assets/")) for asset in assets})


def outputs(program, content, code):
    """Yields each file to write with its bytes."""
    manifest = json.loads(content.with_name(content.name + ".manifest.json").read_text())

    def cached(name, prefixes, make):
        inputs = [f"{file}:{key}".encode() for file, key in sorted(manifest.items()) if file.startswith(prefixes)]
        return Product(name, code + inputs, make).read()

    def pictures(command, sources, made_in, target):
        archive = cached(command, sources, lambda: make_pictures(program, command, made_in))
        with zipfile.ZipFile(io.BytesIO(archive)) as made:
            return [(f"{target}/{name}", made.read(name)) for name in made.namelist()]

    yield from pictures("miniatures", MINIATURE_SOURCES, "Resources/Mini", "art/Mini")
    yield from pictures("samples", SAMPLE_SOURCES, "Samples", SAMPLES)
    for name in {file.split("/")[2] for file in manifest if file.startswith(ITEM_BUNDLES)}:
        folder = f"{ITEM_BUNDLES}{name}/"
        yield f"server/bundles/{name}", cached(name, folder, lambda: make_bundle(program, content / folder))


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, content = sys.argv[1], Path(sys.argv[2])
    code = [Path(source).read_bytes() for source in [__file__, *sys.argv[3:]]]
    try:
        files = {content / name: data for name, data in outputs(program, content, code)}
    except ContentError as error:
        sys.exit(f"content: {error}")
    for stale in {*content.glob("art/Mini/*"), *content.glob(f"{SAMPLES}/*")} - files.keys():
        stale.unlink()
    for path, data in files.items():
        if not path.exists() or path.read_bytes() != data:
            write_whole(path, data)


main()
