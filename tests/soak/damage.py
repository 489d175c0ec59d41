"""Ways to spoil the bytes of a file or an answer. Each takes them and a random generator. A stand-in takes a file's
path instead, and puts something else in its place."""

import json
import os
import struct
import zlib

INT_MAX = 2**31 - 1
NUMBERS = [-1, 0, 99, 100_000, INT_MAX, -INT_MAX - 1, 2**63, 3e38, -3e38, 1e300, 0.5]
TEXTS = ["", "?", "../../x", "{", "{0}{7}{}", "|#|", "<b><color=", "Я" * 5000, "0001-01-01 00:00:00",
         "9999-12-31 23:59:59", "-1", "file:///etc/passwd"]
STRANGERS = [None, True, [], {}, "text", -1, [None], [[]]]


def empty(data, chance):
    return b""


def truncated(data, chance):
    return data[:chance.randrange(1, max(len(data) - 2, 2))]


def garbage(data, chance):
    return chance.randbytes(max(len(data), 100))


def _mapped(value, change):
    """Changes every value from the leaves up, also in texts that hold JSON themselves."""
    if isinstance(value, dict):
        value = {key: _mapped(member, change) for key, member in value.items()}
    elif isinstance(value, list):
        value = [_mapped(item, change) for item in value]
    elif isinstance(value, str) and value.startswith('{"'):
        value = json.dumps(_mapped(json.loads(value), change))
    return change(value)


def _with_values(data, change):
    document = json.loads(data)
    return json.dumps({key: _mapped(member, change) for key, member in document.items()}).encode()


def _every_number(number):
    return lambda data, chance: _with_values(data, lambda value: number if type(value) in (int, float) else value)


def absurd(data, chance):
    """Some values are extreme, and some lists hold their entries twice."""
    share = chance.choice([0.05, 0.15, 0.4])

    def change(value):
        if chance.random() > share or isinstance(value, dict):
            return value
        if isinstance(value, list):
            return chance.choice([[], value * 2])
        if isinstance(value, bool):
            return not value
        return chance.choice(TEXTS if isinstance(value, str) else NUMBERS)

    return _with_values(data, change)


def mistyped(data, chance):
    return _with_values(data, lambda value: chance.choice(STRANGERS) if chance.random() < 0.08 else value)


def spotted(data, chance):
    spoiled = bytearray(data)
    for _ in range(20):
        spoiled[chance.randrange(len(spoiled))] = chance.randrange(256)
    return bytes(spoiled)


def far_too_large(data, chance):
    """Still good JSON, but far larger than the game ever writes."""
    return data + b" " * (64 << 20)


def _standing_in(make):
    def stand_in(path):
        path.unlink()
        make(path)
    return stand_in


def giant_picture(data, chance):
    header = b"IHDR" + struct.pack(">II", 60_000, 60_000) + data[24:29]
    return data[:12] + header + struct.pack(">I", zlib.crc32(header)) + data[33:]


UNREADABLE = {"empty": empty, "truncated": truncated, "garbage": garbage}
OF_DOCUMENTS = {"largest": _every_number(INT_MAX), "smallest": _every_number(-INT_MAX - 1), "zero": _every_number(0),
                "mistyped": mistyped, **{f"absurd{number}": absurd for number in range(3)}}
TOO_LARGE = {"far-too-large": far_too_large}
STAND_INS = {"missing": _standing_in(lambda path: None), "pipe": _standing_in(os.mkfifo),
             "device": _standing_in(lambda path: path.symlink_to("/dev/zero"))}
OF_PICTURES = {"spotted": spotted, "giant": giant_picture}
OF_BUNDLES = {"spotted": spotted}
