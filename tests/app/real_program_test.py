#!/usr/bin/python3
"""Starts the built program on the current X display and works it with real clicks.

    real_program_test.py BUILD_FOLDER
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
from array import array
from pathlib import Path

BUILD = Path(sys.argv.pop(1)).resolve()
PATIENCE = 30  # seconds


def run(*command):
    return subprocess.run([*map(str, command)], check=True, stdout=subprocess.PIPE).stdout


class RealProgram(unittest.TestCase):
    def setUp(self):
        """A copy of just the program and its assets, to be run from another folder."""
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.program = shutil.copy(BUILD / "fretstep", self.folder)
        shutil.copytree(BUILD / "assets", self.folder / "assets")
        self.size = (1218, 562)

    def start(self, redirection="", **environment):
        with open(self.folder / "out", "w") as out, open(self.folder / "err", "w") as err:
            self.process = subprocess.Popen(
                ["bash", "-c", f'exec "$0" {redirection}', self.program], cwd="/",
                stdout=out, stderr=err, env={**os.environ, "SDL_VIDEODRIVER": "x11", **environment})
        self.addCleanup(self.process.kill)
        self.until(lambda: self.lines("out") == ["Advertising initialised"], "the start")
        self.window = run("xdotool", "search", "--name", "^Fretstep$").decode().strip()

    def close(self):
        self.process.terminate()
        self.assertEqual(self.process.wait(PATIENCE), 0)

    def lines(self, name):
        return (self.folder / name).read_text().splitlines()

    def until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.05)

    def pixel(self, x, y):
        width, height = self.size
        scale = min(width / 2436, height / 1125)
        return round(width / 2 + (x - 1218) * scale), round(height / 2 + (y - 562.5) * scale)

    def mouse(self, x, y, *action):
        run("xdotool", "mousemove", "--window", self.window, *self.pixel(x, y), *action)

    def screenshot(self):
        return run("xwd", "-silent", "-id", self.window)

    def click_and_watch(self, x, y):
        """Clicks, and waits until the picture has changed and come to rest."""
        pictures = [self.screenshot()]
        self.mouse(x, y, "click", 1)

        def at_rest():
            pictures[1:] = [*pictures[1:][-5:], self.screenshot()]
            return pictures[1:] == [pictures[-1]] * 6 and pictures[-1] != pictures[0]

        self.until(at_rest, f"an answer to the click at {x}, {y}")

    def is_amber(self, x, y):
        dump = self.screenshot()
        header = struct.unpack(">25I", dump[:100])
        header_size, bits, row_bytes, colours = header[0], header[11], header[12], header[19]
        column, row = self.pixel(x, y)
        at = header_size + 12 * colours + row * row_bytes + column * bits // 8
        blue, _, red = dump[at:at + 3]
        return red > 200 and blue < 130

    def play_until(self, line):
        """Keeps tapping, since taps are ignored while the lesson fades in."""
        self.until(lambda: self.mouse(2086, 350, "click", 1) or line in self.lines("out"), line)

    def test_a_visit_to_the_rules_and_a_whole_lesson(self):
        tape = self.folder / "tape"
        self.start(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(tape))
        self.assertIn(b"Geometry: 1218x562", run("xdotool", "getwindowgeometry", self.window))
        time.sleep(2.5)  # the banner appears by itself, and is no answer to a click

        self.click_and_watch(2286, 120)
        for _ in range(3):
            self.assertTrue(self.is_amber(2170, 962))
            self.click_and_watch(2236, 962)
        self.assertFalse(self.is_amber(2170, 962), "the last page has no next button")
        self.click_and_watch(200, 120)

        self.click_and_watch(400, 250)
        self.assertTrue(self.is_amber(1990, 350), "the play button")
        self.mouse(2086, 350, "click", "--repeat", 65, "--delay", 30, 1)
        self.until(lambda: len(self.lines("out")) == 66, "65 steps")
        self.assertEqual(self.lines("out")[1::64], ["1.538", "100"])
        self.mouse(1618, 350, "mousedown", 1)
        self.mouse(700, 350, "mouseup", 1)
        self.until(lambda: self.lines("out")[-1] == "Slider at0%", "the slider")

        self.click_and_watch(200, 250)
        self.click_and_watch(1468, 662)
        self.click_and_watch(1218, 980)

        self.size = (1024, 768)
        run("xdotool", "windowsize", "--sync", self.window, *self.size)
        self.click_and_watch(400, 350)
        self.play_until("2.273")
        self.close()  # while its note rings

        self.assertTrue(0.3 < max(map(abs, array("f", tape.read_bytes()))) < 1)
        self.assertEqual(self.lines("err"), [])

    def test_goes_on_without_a_sound_device_a_picture_and_a_font(self):
        (self.folder / "assets/playGuitar.png").unlink()
        (self.folder / "assets/system.ttf").write_text("rubbish")
        self.start(SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-card")
        self.mouse(400, 250, "click", 1)
        self.play_until("1.538")
        self.close()
        self.assertEqual([line.split(":")[0] for line in self.lines("err")],
                         ["No sound device, going on in silence", "system.ttf", "playGuitar.png"])

    def test_finds_a_sound_device_that_comes_late_or_comes_back(self):
        """The device is a pipe: opening it hangs until it has a reader, and it goes with that."""
        pipe = self.folder / "later/pipe"
        for marker in self.folder.glob("assets/two*.png"):
            marker.unlink()
        self.start(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(pipe))
        pipe.parent.mkdir()
        os.mkfifo(pipe)
        self.mouse(400, 250, "click", 1)
        self.play_until("3.077")
        self.until(lambda: len(self.lines("err")) == 2, "a fault to be named during the search")

        for losses in (1, 2):
            with open(os.open(pipe, os.O_RDONLY | os.O_NONBLOCK), "rb") as device:
                def tap_sounds():
                    self.mouse(2086, 350, "click", 1)
                    return max(array("f", device.read() or b""), default=0) > 0.1

                self.until(tap_sounds, "a note")
            self.until(lambda: len(self.lines("err")) == 2 + losses, "word of the loss")
        self.close()
        self.assertEqual([line[:9] for line in self.lines("err")],
                         ["No sound ", "two.png: ", "The sound", "The sound"])

    def test_goes_on_when_nobody_reads_its_log(self):
        for redirection in ("> >(head -1)", "2>&-"):
            with self.subTest(redirection):
                self.start(redirection, SDL_AUDIODRIVER="alsa", AUDIODEV="no-such-card")
                time.sleep(2.5)  # for the banner
                self.click_and_watch(400, 250)
                self.click_and_watch(2086, 350)
                self.close()

    def test_says_so_when_there_is_no_display(self):
        done = subprocess.run(self.program, env={}, capture_output=True, text=True, timeout=PATIENCE)
        self.assertEqual((done.returncode, done.stdout, done.stderr),
                         (1, "", "Fretstep: cannot open a window: there is no display\n"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
