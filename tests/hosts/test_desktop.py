"""The desktop program, started as a user would start it. PELLOWINDRA names the program."""

import contextlib
import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

PATIENCE = 90
# A kiosk's screen. The points below are of the game's 1024 x 768 frame, y up.
SCREEN = (1920, 1080)
PLAY = (570, 240)
# On the main screen there is no button here.
SECOND_LEVEL = (825, 548)


class BadStarts(unittest.TestCase):
    def start(self, *arguments, **environment):
        with tempfile.TemporaryDirectory() as home:
            ignored = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "PELLOWINDRA_DEBUG")
            inherited = {name: value for name, value in os.environ.items() if name not in ignored}
            return subprocess.run([os.environ["PELLOWINDRA"], *arguments], cwd=home, capture_output=True, text=True,
                                  env=inherited | {"XDG_DATA_HOME": home} | environment, timeout=60, check=False)

    def test_each_ends_with_one_clear_line(self):
        cases = [
            (["--colour"], {}, "--colour"),
            (["--window"], {}, "--window"),
            *((["--window", size], {}, size) for size in ("800", "0x600", "800x", "800x600x2", "99999999999x600")),
            (["--assets", "nowhere"], {}, "no asset folder at nowhere"),
            ([], {"SDL_VIDEODRIVER": "x11"}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2"),
        ]
        for arguments, environment, words in cases:
            with self.subTest(arguments=arguments, environment=environment):
                run = self.start(*arguments, **environment)
                self.assertGreater(run.returncode, 0)
                self.assertRegex(run.stderr, rf"\Aerror: .*{words}.*\n\Z")

    @unittest.skipIf(os.path.exists("/dev/dri"), "SDL could draw on this machine's console")
    def test_it_never_runs_unseen(self):
        self.assertRegex(self.start().stderr, r"\Aerror: no display.*\n\Z")

    def test_help_needs_no_display(self):
        run = self.start("--help")
        self.assertEqual(run.returncode, 0)
        self.assertIn("--window WxH", run.stdout)


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def x_server():
    """Yields the display of a new X server, with no window manager."""
    read, write = os.pipe()
    screen = "{}x{}x24".format(*SCREEN)
    command = ["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0", screen]
    with running(command, pass_fds=[write], stderr=subprocess.DEVNULL):
        os.close(write)
        with os.fdopen(read) as numbers:
            yield ":" + numbers.readline().strip()


def corners(screenshot):
    """The pixels in the four corners of a screenshot that xwd took."""
    header = [int.from_bytes(screenshot[at : at + 4], "big") for at in range(0, 100, 4)]
    header_size, width, height, byte_order, bits, row, colours = (header[i] for i in (0, 4, 5, 7, 11, 12, 19))
    size = bits // 8
    start = header_size + colours * 12

    def pixel(x, y):
        at = start + y * row + x * size
        return int.from_bytes(screenshot[at : at + size], "big" if byte_order else "little")

    return [pixel(x, y) for x in (0, width - 1) for y in (0, height - 1)]


class FullScreen(unittest.TestCase):
    """A kiosk has no window manager to make a window full screen; a desktop has one."""

    def test_the_game_fills_the_screen_and_is_tapped_where_it_is_drawn(self):
        for window_manager in ([], ["jwm", "-f", os.devnull]):
            with (self.subTest(window_manager=window_manager), tempfile.TemporaryDirectory() as home,
                  contextlib.ExitStack() as started):
                display = started.enter_context(x_server())
                environment = os.environ | {"DISPLAY": display, "HOME": home, "SDL_VIDEODRIVER": "x11",
                                            "SDL_AUDIODRIVER": "dummy"}

                def x(*command):
                    return subprocess.run(list(map(str, command)), env=environment, capture_output=True,
                                          timeout=PATIENCE, check=False)

                def tap(point):
                    at = point[0] * SCREEN[0] // 1024, (768 - point[1]) * SCREEN[1] // 768
                    x("xdotool", "mousemove", *at, "sleep", 0.1, "mousedown", 1, "sleep", 0.1, "mouseup", 1)

                def pick_a_room():
                    tap(PLAY)
                    time.sleep(2.5)  # The bounce, and the list's glide to its top.
                    tap(SECOND_LEVEL)
                    time.sleep(0.5)

                if window_manager:
                    started.enter_context(running(window_manager, env=environment, stderr=subprocess.DEVNULL))
                    self.wait_for("the window manager", lambda: x("xdotool", "get_desktop").returncode == 0)
                store = Path(home, "store")
                game = started.enter_context(running([os.environ["PELLOWINDRA"], "--fullscreen", "--store", store],
                                                     env=environment))
                self.wait_for("the main screen", lambda: saved(store, "FirstTimeRateUs"), game)
                screenshot = x("xwd", "-root", "-silent")
                self.assertEqual(screenshot.returncode, 0, screenshot.stderr)
                self.assertNotIn(0, corners(screenshot.stdout), "some of the screen is black")
                # On a busy machine the list may still be gliding, so any level will do.
                self.wait_for("a level to be chosen", lambda: saved(store, "LevelPlay"), game, pick_a_room)

    def wait_for(self, what, done, game=None, meanwhile=lambda: time.sleep(0.1)):
        deadline = time.monotonic() + PATIENCE
        while not done():
            if game is not None and game.poll() is not None:
                self.fail(f"the game ended with status {game.returncode} before {what}")
            if time.monotonic() > deadline:
                self.fail(f"gave up waiting for {what}")
            meanwhile()


def saved(store, key):
    try:
        return any(key in file.read_text() for file in store.iterdir())
    except FileNotFoundError:
        return False
