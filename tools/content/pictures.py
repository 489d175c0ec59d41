"""Turns SVG drawings into PNG pictures."""

import io
import json
import math
from xml.etree import ElementTree

from PIL import Image, PngImagePlugin

from product import ContentError, run


def plain(svg):
    """The whole canvas at its own size."""
    return run("rsvg-convert", stdin=svg)


def sprite(svg):
    """Only what is drawn, with a "sprite" text chunk that says where it lies on the canvas."""
    root = _parse(svg)
    (width,), (height,) = _numbers(root, "width", 1), _numbers(root, "height", 1)
    (scale,) = _numbers(root, "data-scale", 1, default="1")
    borders = _numbers(root, "data-slice", 4, default="0 0 0 0")
    pivot = _numbers(root, "data-pivot", 2, default="0.5 0.5")

    columns, rows = math.ceil(width * scale), math.ceil(height * scale)
    picture = Image.open(io.BytesIO(run("rsvg-convert", "-w", columns, "-h", rows, stdin=svg))).convert("RGBA")
    box = (0, 0, columns, rows)
    if not any(borders):
        box = picture.getchannel("A").getbbox() or (0, 0, 1, 1)

    left, top, right, bottom = box
    across, down = width / columns, height / rows
    rect = [left * across, top * down, (right - left) * across, (bottom - top) * down]
    fields = {"size": [width, height], "rect": rect, "pivot": pivot, "slice": borders}
    text = PngImagePlugin.PngInfo()
    text.add_text("sprite", json.dumps({key: [_tidy(n) for n in numbers] for key, numbers in fields.items()}))

    png = io.BytesIO()
    picture.crop(box).save(png, "PNG", pnginfo=text, compress_level=3)
    return png.getvalue()


def _parse(svg):
    try:
        return ElementTree.fromstring(svg)
    except ElementTree.ParseError as error:
        raise ContentError(error) from None


def _numbers(root, attribute, count, default=""):
    words = root.get(attribute, default).replace("px", "").replace(",", " ").split()
    if len(words) != count:
        raise ContentError(f"the root's {attribute} must hold {count} number(s)")
    return [float(word) for word in words]


def _tidy(number):
    return int(number) if number == int(number) else round(number, 4)
