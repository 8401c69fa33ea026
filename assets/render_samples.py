"""Renders the guitar samples from a General MIDI soundfont.

    render_samples.py SOUNDFONT FOLDER

The soundfont's notes are a few cents out, start late and differ in level and length, so each is
tuned, trimmed, levelled and faded.
"""

import cmath
import math
import struct
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

RATE = 48000
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]

NYLON_GUITAR, MUTED_GUITAR = 24, 28
LOW_E = 40  # MIDI key of the open sixth string
VELOCITY = 96
SLOT = 4  # seconds from one take to the next

NOTE_SECONDS, FADE_SECONDS = 2.8, 1.4
LOUDNESS = 10 ** (-18 / 20)  # RMS over the first 300 ms
HIGHEST_PEAK = 0.85


def note_keys():
    """MIDI key by sample name. The digit rises at each C, and the two lowest notes have none."""
    letters = "C C# D D# E F F# G G# A A# B".split()
    keys = {letters[key % 12] + (str(key // 12 - 2) if key > LOW_E + 1 else ""): key
            for key in range(LOW_E, LOW_E + 40)}
    del keys["F4"]  # no lesson can load it
    return keys


def midi_file(takes):
    """Each take is (program, keys, seconds held), played at the start of its own slot."""
    ticks_per_second = 20  # ten to a beat at the default tempo keeps every wait in one byte
    track, wait = b"", 0
    for program, keys, seconds in takes:
        held = round(seconds * ticks_per_second)
        track += bytes([wait, 0xC0, program])
        track += b"".join(bytes([0, 0x90, key, VELOCITY]) for key in keys)
        track += bytes([held, 0xB0, 123, 0])  # all notes off
        wait = SLOT * ticks_per_second - held
    track += bytes([wait, 0xFF, 0x2F, 0])
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, ticks_per_second // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def record(soundfont, takes):
    with tempfile.TemporaryDirectory() as folder:
        score, tape = Path(folder, "takes.mid"), Path(folder, "takes.raw")
        score.write_bytes(midi_file(takes))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{RATE}", "-Ofloat", "-Traw",
                        "-F", tape, soundfont, score], check=True)
        left = array("f", tape.read_bytes())[::2]
    return [left[slot * SLOT * RATE:(slot + 1) * SLOT * RATE] for slot in range(len(takes))]


def sox(sound, *effects, output=(*RAW, "-")):
    done = subprocess.run(["sox", "-R", *RAW, "-", *output, *map(str, effects)], check=True,
                          input=array("f", sound).tobytes(), stdout=subprocess.PIPE)
    return array("f", done.stdout)


def pitch_near(sound, hertz):
    """Follows how the fundamental's phase drifts against `hertz` over the note's first second."""
    window, hop = RATE // 10, RATE // 20
    turn = -2j * math.pi * hertz / RATE
    probe = [math.sin(math.pi * n / window) ** 2 * cmath.exp(turn * n) for n in range(window)]
    phases = [cmath.exp(turn * start) * sum(p * x for p, x in zip(probe, sound[start:start + window]))
              for start in range(hop, RATE, hop)]
    # The pitch sinks as the note dies away; here as for the ear, the louder moments count most.
    drift = sum(later * earlier.conjugate() for earlier, later in zip(phases, phases[1:]))
    return hertz + cmath.phase(drift) * RATE / hop / (2 * math.pi)


def trimmed(sound, seconds, fade_seconds):
    """Starts a millisecond before the attack, and fades in and out so that neither end clicks."""
    lead, length, fade = RATE // 1000, round(seconds * RATE), round(fade_seconds * RATE)
    threshold = 0.13 * max(map(abs, sound))
    start = max(0, next(n for n, x in enumerate(sound) if abs(x) >= threshold) - lead)
    return [x * min(1, n / lead) * math.sin(math.pi / 2 * min(1, (length - n) / fade)) ** 2
            for n, x in enumerate(sound[start:start + length])]


def save(sound, path):
    opening = sound[:round(0.3 * RATE)]
    rms = math.sqrt(sum(x * x for x in opening) / len(opening))
    gain = min(LOUDNESS / rms, HIGHEST_PEAK / max(map(abs, sound)))
    sox([x * gain for x in sound], output=("-C", "7", "--comment", "", path))


def make_note(take, key, path):
    hertz = 440 * 2 ** ((key - 69) / 12)
    tuned = sox(take, "speed", hertz / pitch_near(take, hertz), "rate", "-v", RATE, "highpass", 40)
    save(trimmed(tuned, NOTE_SECONDS, FADE_SECONDS), path)


def make_slap(take, path):
    """Muted strings a semitone apart have no pitch; choked at once, they are all thump and click."""
    struck = trimmed(sox(take, "highpass", 60, "treble", 12, 2500), 0.22, 0.1)
    save([x * math.exp(-n / (0.035 * RATE)) for n, x in enumerate(struck)], path)


def main(soundfont, folder):
    keys = note_keys()
    cluster = [40, 41, 45, 46, 51, 54, 55, 60, 61, 66]
    *notes, slap = record(soundfont, [(NYLON_GUITAR, [key], 3.2) for key in keys.values()]
                          + [(MUTED_GUITAR, cluster, 0.3)])
    with ProcessPoolExecutor() as pool:
        list(pool.map(make_note, notes, keys.values(), [folder / f"{name}.ogg" for name in keys]))
    make_slap(slap, folder / "slap.ogg")


if __name__ == "__main__":
    main(*map(Path, sys.argv[1:]))
