"""Turns ABC tunes and sox recipes into sound files of even loudness.

Samples are arrays of floats with one row per frame and one column per channel.
"""

import re
import shlex
import struct
import tempfile
from pathlib import Path

import numpy

from product import ContentError, run

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
LONGEST_EFFECT_SECONDS = 60

# Decibels below full scale. A loop is measured as a whole, a clip by its loudest tenth of a second.
MUSIC_LEVEL = -25
LOOP_LEVEL = -23
CLIP_LEVEL = -16
PEAK_LEVEL = -1.5
SILENCE_BELOW_PEAK = -54
LARGEST_OFFSET = 0.3

FADE_IN_SECONDS = 0.002
FADE_OUT_SECONDS = 0.02


def music(abc):
    """A seamless loop: what still rings after the last bar sounds over the first."""
    samples, seconds = _perform(abc)
    length = round(seconds * RATE)
    padded = numpy.pad(samples, ((0, -len(samples) % length), (0, 0)))
    loop = padded.reshape(-1, length, samples.shape[1]).sum(axis=0)
    return _encode(_levelled(loop, _rms(loop), MUSIC_LEVEL + _gain(abc)), "-t", "ogg", "-C", "4")


def jingle(abc):
    return _clip(_perform(abc)[0], _gain(abc))


def effect(recipe):
    lines = [line.strip() for line in recipe.decode().splitlines()]
    voices = [_synthesise(line) for line in lines if line and not line.startswith("#")]
    if not voices:
        raise ContentError("the recipe has no effect chain")
    mix = numpy.zeros((max(map(len, voices)), 1))
    for voice in voices:
        mix[:len(voice)] += voice
    if re.search(rb"^#\s*loop\s*$", recipe, re.MULTILINE):
        return _wav(_levelled(mix, _rms(mix), LOOP_LEVEL + _gain(recipe)))
    return _clip(mix, _gain(recipe))


def _gain(source):
    """The decibels of a "gain" comment, for a sound that should stand out or keep back."""
    comment = re.search(rb"^[%#]\s*gain\s+([-+]?[\d.]+)\s*$", source, re.MULTILINE)
    return float(comment[1]) if comment else 0


def _synthesise(chain):
    raw = run("sox", "-R", "-n", "-r", RATE, "-c", 1, "-t", "f32", "-", *shlex.split(chain, comments=True),
              "trim", 0, LONGEST_EFFECT_SECONDS)
    samples = numpy.frombuffer(raw, numpy.float32).reshape(-1, 1)
    if len(samples) >= LONGEST_EFFECT_SECONDS * RATE:
        raise ContentError(f"this chain does not end: {chain}")
    # Some of sox's waves come out as a flat offset when they sweep, which is heard only as a thump at each end.
    if abs(samples.mean()) > LARGEST_OFFSET * _rms(samples):
        raise ContentError(f"this chain is off its middle line: {chain}")
    return samples


def _perform(abc):
    """Returns the samples, with their reverberation, and the seconds that the written music takes."""
    with tempfile.TemporaryDirectory() as folder:
        tune, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        tune.write_bytes(abc)
        report = run("abc2midi", tune, "-o", midi).decode(errors="replace")
        errors = [line for line in report.splitlines() if line.startswith("Error")]
        if errors or not midi.exists():
            raise ContentError("; ".join(errors) or report)
        run("fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", 0.5, "-r", RATE,
            "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT, midi, scratch=folder)
        return numpy.fromfile(raw, numpy.float32).reshape(-1, 2).astype(float), _midi_seconds(midi.read_bytes())


def _midi_seconds(midi):
    tracks, ticks_per_quarter = struct.unpack_from(">HH", midi, 10)
    tempos, end, position = {0: 500_000}, 0, 14
    for _ in range(tracks):
        (size,) = struct.unpack_from(">I", midi, position + 4)
        end = max(end, _read_track(midi[position + 8:position + 8 + size], tempos))
        position += 8 + size

    # abc2midi ends each track a few ticks late.
    sixteenth = ticks_per_quarter // 4
    end = round(end / sixteenth) * sixteenth
    if end == 0:
        raise ContentError("the tune has no notes")
    starts = sorted(tick for tick in tempos if tick < end)
    microseconds = sum((stop - start) * tempos[start] for start, stop in zip(starts, starts[1:] + [end]))
    return microseconds / ticks_per_quarter / 1e6


def _read_track(track, tempos):
    """Adds the track's tempo changes, in microseconds per quarter note, and returns its last tick."""
    stream = iter(track)

    def number(byte):
        value = byte & 0x7F
        while byte & 0x80:
            byte = next(stream)
            value = value << 7 | byte & 0x7F
        return value

    def take(count):
        return bytes(next(stream) for _ in range(count))

    tick = 0
    for first in stream:
        tick += number(first)
        status = next(stream)
        if status >= 0xF0:
            is_tempo = status == 0xFF and next(stream) == 0x51
            data = take(number(next(stream)))
            if is_tempo:
                tempos[tick] = int.from_bytes(data, "big")
        else:
            take(1 if status >> 4 in (0xC, 0xD) else 2)
    return tick


def _clip(samples, gain):
    height = numpy.abs(samples).max(axis=1, initial=0)
    audible = numpy.flatnonzero(height > height.max(initial=0) * _ratio(SILENCE_BELOW_PEAK))
    if not len(audible):
        raise ContentError("the sound is silent")
    samples = samples[audible[0]:audible[-1] + 1].copy()

    rise, fall = (min(round(seconds * RATE), len(samples) // 4) for seconds in (FADE_IN_SECONDS, FADE_OUT_SECONDS))
    samples[:rise] *= numpy.linspace(0, 1, rise)[:, None]
    samples[len(samples) - fall:] *= numpy.linspace(1, 0, fall)[:, None]

    window = min(RATE // 10, len(samples))
    loudest = max(_rms(samples[start:start + window]) for start in range(0, len(samples) - window + 1, RATE // 100))
    return _wav(_levelled(samples, loudest, CLIP_LEVEL + gain))


def _levelled(samples, loudness, level):
    if loudness == 0:
        raise ContentError("the sound is silent")
    return samples * min(_ratio(level) / loudness, _ratio(PEAK_LEVEL) / numpy.abs(samples).max())


def _rms(samples):
    return numpy.sqrt(numpy.mean(numpy.square(samples)))


def _ratio(decibels):
    return 10 ** (decibels / 20)


def _wav(samples):
    return _encode(samples, "-t", "wav", "-e", "signed", "-b", "16")


def _encode(samples, *output_format):
    # A file, because sox cannot go back in a pipe to write the length.
    with tempfile.NamedTemporaryFile() as output:
        run("sox", "-R", "-D", "-t", "f32", "-r", RATE, "-c", samples.shape[1], "-", *output_format, output.name,
            stdin=samples.astype(numpy.float32).tobytes())
        return Path(output.name).read_bytes()
