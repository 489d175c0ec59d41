"""Decides what each source becomes. Converters load on first use, so a build with nothing to do stays quick."""

import functools
import importlib
import io
import os
import re
import zipfile
from pathlib import Path
from posixpath import basename, splitext

import locales
from product import ContentError, Product

FONTS = [
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
]
BUNDLE_FOLDERS = {"shipped": "bundles", "served": "server/bundles"}
BUNDLE_MEMBER = re.compile(r"bundles/(shipped|served)/([^/]+)/(.+)")
CONVERTED_SUFFIXES = (".svg", ".abc", ".sox")
COMPRESSED_SUFFIXES = (".png", ".jpg", ".ogg")


def plan(folder):
    """Maps each output path to its product."""
    sources = dict(_read_sources(folder))
    sources.update((f"fonts/{basename(font)}", Path(font).read_bytes()) for font in FONTS)
    if texts := {name: sources.pop(name) for name in list(sources) if locales.SOURCE.fullmatch(name)}:
        sources.update(locales.merge(texts))

    built = {name: _convert(name, data) for name, data in sources.items() if not name.endswith(".link")}
    targets = {**built, **{name: (name, product) for name, product in built.values()}}
    links = {name: data.decode().strip() for name, data in sources.items() if name.endswith(".link")}
    bundle_links = {name: links.pop(name) for name in list(links) if links[name].startswith("server/bundles/")}

    files, bundles = {}, {}
    for name, product in [*built.values(), *(_follow(*link, targets) for link in links.items())]:
        place = files
        if member := BUNDLE_MEMBER.fullmatch(name):
            place = bundles.setdefault(f"{BUNDLE_FOLDERS[member[1]]}/{member[2]}", {})
        entry = member[3] if member else name
        if entry in place:
            raise ContentError(f"{name}: two sources make this file")
        place[entry] = product
    packed = {name: (name, _bundle(name, members)) for name, members in bundles.items()}
    return files | dict(packed.values()) | dict(_follow(*link, packed) for link in bundle_links.items())


def _read_sources(folder):
    prefix = len(str(folder)) + 1
    for parent, _, names in os.walk(folder):
        for name in names:
            if not name.startswith("."):
                path = f"{parent}/{name}"
                with open(path, "rb") as file:
                    yield path[prefix:], file.read()


def _convert(name, data):
    """Returns the built file's name and its product."""
    stem, suffix = splitext(name)
    if suffix == ".svg":
        return stem + ".png", _converted(name, data, "pictures", "plain" if name.startswith("server/") else "sprite")
    if suffix == ".abc" and re.search(rb"^%\s*loop\s*$", data, re.MULTILINE):
        return stem + ".ogg", _converted(name, data, "sounds", "music")
    if suffix == ".abc":
        return stem + ".wav", _converted(name, data, "sounds", "jingle")
    if suffix == ".sox":
        return stem + ".wav", _converted(name, data, "sounds", "effect")
    return name, Product(name, [data], lambda: data, cached=False)


def _converted(name, data, module, function):
    return Product(name, [_code_of(module), function.encode(), data],
                   lambda: getattr(importlib.import_module(module), function)(data))


@functools.cache
def _code_of(module):
    """A change to a converter rebuilds what it made."""
    return Path(__file__).with_name(module + ".py").read_bytes()


def _follow(link, target, targets):
    """A link names its target by the source's or the built file's path, and takes the built file's suffix."""
    if target not in targets:
        raise ContentError(f"{link}: there is no {target}")
    built_name, product = targets[target]
    name = link.removesuffix(".link")
    stem, suffix = splitext(name)
    if not suffix or suffix in CONVERTED_SUFFIXES:
        name = stem + splitext(built_name)[1]
    return name, product


def _bundle(name, members):
    entries = sorted(members.items())

    def make():
        archive = io.BytesIO()
        with zipfile.ZipFile(archive, "w") as bundle:
            for entry, product in entries:
                method = zipfile.ZIP_STORED if entry.endswith(COMPRESSED_SUFFIXES) else zipfile.ZIP_DEFLATED
                bundle.writestr(zipfile.ZipInfo(entry), product.read(), method)
        return archive.getvalue()

    return Product(name, [f"{entry}:{product.key}".encode() for entry, product in entries], make, cached=False)
