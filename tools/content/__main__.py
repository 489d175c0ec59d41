"""Builds content/ into the files that the game and its server read.

Usage: python3 tools/content SOURCE_FOLDER OUTPUT_FOLDER
docs/content-build.md describes what becomes of each kind of source.
"""

import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from plan import plan
from product import ContentError, prune_cache, write_whole


def read_manifest(path):
    """Maps each file of the last build to its key. Files that other steps add are not in it and are left alone."""
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def write_manifest(path, manifest):
    write_whole(path, json.dumps(manifest, indent=0).encode())


def remove(output, name):
    path = output / name
    path.unlink(missing_ok=True)
    folder = path.parent
    while folder != output and folder.is_dir() and not any(folder.iterdir()):
        folder.rmdir()
        folder = folder.parent


def build(source, output):
    """Brings the output up to date and returns the errors. One bad source does not hold up the others."""
    manifest_path = output.with_name(output.name + ".manifest.json")
    previous = read_manifest(manifest_path)
    products = plan(source)
    for name in previous.keys() - products.keys():
        remove(output, name)

    due = [name for name, product in products.items()
           if previous.get(name) != product.key or not os.path.exists(f"{output}/{name}")]
    if not due and previous.keys() == products.keys():
        return []

    # Until a file is written its key is blank, so one that fails or is interrupted is built again next time.
    manifest = {name: product.key for name, product in products.items()} | dict.fromkeys(due, "")
    write_manifest(manifest_path, manifest)
    jobs = int(os.environ.get("JOBS") or os.cpu_count())
    with ThreadPoolExecutor(jobs) as pool:
        writes = {name: pool.submit(lambda name: write_whole(output / name, products[name].read()), name)
                  for name in due}

    errors = set()
    for name, write in writes.items():
        try:
            write.result()
            manifest[name] = products[name].key
        except ContentError as error:
            errors.add(str(error))
    write_manifest(manifest_path, manifest)
    prune_cache()
    return sorted(errors)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        errors = build(Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve())
    except (ContentError, OSError) as error:
        errors = [str(error)]
    if errors:
        sys.exit("\n".join(f"content: {error}" for error in errors))


main()
