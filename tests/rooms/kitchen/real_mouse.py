"""Mends the whole kitchen with a real mouse in a real window, and waits for the next room to open.

Run under an X server of its own:  xvfb-run -a python3 real_mouse.py build/pellowindra
The game is watched from outside only: by what it saves, and by what its window shows.
The pointer goes where a child's finger would, at the pace of a hand. A few points of the window are looked at: to tap
each menu on its own screen, to see the intro skipped and each object taken (by the white flash), to know when a rub is
done (by the progress bar), and that the room has ended (by the Next button). Everything else waits as long as the
room's own animations take, and a little more.
"""

import itertools
import os
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parents[2] / "shell"))
from real_mouse import HEIGHT, PATIENCE, PLAY, WIDTH, wait_for, xdotool  # noqa: E402

# On the kitchen's card, once the list of rooms has come to rest at its top.
KITCHEN, KITCHEN_CREAM = (576, 555), 0xFFF6E3
# The sky of the main screen, where the list has its roof.
ROOF, SKY, ROOF_RED = (820, 745), 0x66BFF7, 0xF2594B
# On the white of the skip button's arrows.
SKIP, WHITE = (965, 260), 0xFFFFFF
# On the floor, which turns white in the flash that opens a close-up.
FLOOR = (100, 100)
NEXT = (875, 718)
# Inside the progress bar's frame while it is in, and on the close-up while it is out.
BAR = (35, 500)
# A step of a drag, in points of the design, and the time it takes: about one a frame.
STRIDE = 20
TICK = 0.017
# Each wait of the room's own is made this much longer, for a busy machine.
SLACK = 0.5
STRETCH = 1.2


def pixel(point):
    return round(point[0] * WIDTH / 1024), round((768 - point[1]) * HEIGHT / 768)


class Hand:
    """The real pointer over the game's window."""

    def __init__(self, window):
        self.window = window
        self.at = None
        self.words = []

    def go(self, point):
        self.words += ["mousemove", "--window", self.window, *pixel(point), "sleep", TICK]
        self.at = point

    def slide(self, point):
        (x0, y0), (x1, y1) = self.at, point
        steps = max(1, round(max(abs(x1 - x0), abs(y1 - y0)) / STRIDE))
        for step in range(1, steps + 1):
            self.go((x0 + (x1 - x0) * step / steps, y0 + (y1 - y0) * step / steps))

    # A still finger does nothing, so it trembles a little where it stays.
    def linger(self, point, moves):
        for move in range(moves):
            self.go((point[0] + (4 if move % 2 else -4), point[1]))
        self.go(point)

    def down(self):
        self.words += ["mousedown", 1, "sleep", 0.05]

    def up(self):
        self.words += ["mouseup", 1, "sleep", 0.05]

    def send(self):
        if self.words:
            xdotool(*self.words)
        self.words = []


def showing(window, point, expected):
    return not differ(colour(window, point), expected)


# Until the flash shows that the room has taken the tap: a tap too early, while the room is still locked, does nothing.
def choose(hand, window, point):
    for _ in range(5):
        tap(hand, point)
        if within(1.5, lambda: showing(window, FLOOR, WHITE)):
            return
    sys.exit(f"the room did not open what is at {point}")


def tap(hand, point):
    hand.go(point)
    hand.words += ["sleep", 0.1]
    hand.down()
    hand.words += ["sleep", 0.05]
    hand.up()
    hand.send()


# Through each point in turn, staying a few frames at each: a tool that has done its work lets the rest go by.
def drag(hand, start, *through):
    hand.go(start)
    hand.down()
    for point in through:
        hand.slide(point)
        hand.linger(point, 6)
    hand.up()
    hand.send()


def colour(window, point):
    data = subprocess.run(["xwd", "-id", window, "-silent"], check=True, capture_output=True, timeout=PATIENCE).stdout
    fields = struct.unpack(">25I", data[:100])
    header, order, bits, line, colours = fields[0], fields[7], fields[11], fields[12], fields[19]
    x, y = pixel(point)
    start = header + 12 * colours + y * line + x * bits // 8
    value = int.from_bytes(data[start : start + bits // 8], "little" if order == 0 else "big")
    return value & 0xFFFFFF


def differ(a, b):
    return sum(abs((a >> shift & 255) - (b >> shift & 255)) for shift in (0, 8, 16)) > 24


# Picks the tool up, and rubs each group of spots in turn until the progress bar has slid away again.
def rub(hand, window, tool, groups):
    before = colour(window, BAR)
    hand.go(tool)
    hand.down()
    hand.slide(groups[0])
    hand.send()
    started = time.monotonic()
    deadline = started + 3
    while not differ(colour(window, BAR), before):
        if time.monotonic() > deadline:
            sys.exit(f"the progress bar did not come in for the tool at {tool}")
    deadline = time.monotonic() + PATIENCE
    for visit in itertools.count():
        group = groups[visit % len(groups)]
        hand.slide(group)
        # Long enough on the first round to wear a spot through, at sixty frames a second.
        hand.linger(group, 250 if visit < len(groups) else 60)
        hand.send()
        if not differ(colour(window, BAR), before):
            break
        if time.monotonic() > deadline:
            sys.exit(f"the rub with the tool at {tool} did not end")
    hand.up()
    hand.send()
    print(f"the rub with the tool at {tool} took {time.monotonic() - started:.0f} s", flush=True)


def wait(seconds):
    time.sleep(SLACK + seconds * STRETCH)


def stove(hand, window):
    choose(hand, window, (265, 470))
    for pin in range(2):
        wait(2.8 if pin == 0 else 5.8)
        drag(hand, (908, 225), (602, 148), (602, 42))
    wait(6.8)
    drag(hand, (470, 310), (94, 21))
    for at, to in (((405, 408), (505, 414)), ((406, 303), (504, 312)), ((412, 208), (519, 211))):
        wait(2.1 if at[1] == 408 else 0.8)
        drag(hand, at, to)
    wait(1.8)
    drag(hand, (153, 153), (467, 213))
    for pin in range(2):
        wait(3.0 if pin == 0 else 5.8)
        drag(hand, (908, 225), (599, 150), (607, 49))
    wait(7.8)
    drag(hand, (895, 175), (636, 413))


def fridge(hand, window):
    wait(6.8)
    choose(hand, window, (769, 471))
    wait(1.8)
    tap(hand, (235, 350))
    wait(2.8)
    # The wind reaches 150 above the finger, and is wide enough for two blocks of ice at once.
    rub(hand, window, (920, 145), [(384, 469), (399, 120), (743, 202)])
    wait(2.5)
    rub(hand, window, (910, 192), [(384, 519), (399, 170), (743, 252)])
    wait(2.4)
    drag(hand, (454, 178), (81, 14))
    wait(3.2)
    drag(hand, (895, 270), (366, 136))
    wait(4.7)
    drag(hand, (100, 84), (445, 177))
    wait(2.6)
    tap(hand, (868, 364))


def toaster(hand, window):
    wait(3.8)
    choose(hand, window, (512, 490))
    wait(2.8)
    drag(hand, (925, 140), (544, 413))
    wait(6.4)
    drag(hand, (540, 563), (150, 150))
    wait(4.7)
    drag(hand, (915, 220), (450, 276))
    wait(6.0)
    drag(hand, (870, 165), (450, 276))
    wait(3.4)
    tap(hand, (465, 273))
    wait(2.8)
    tap(hand, (455, 273))


def chimney(hand, window):
    wait(4.8)
    choose(hand, window, (285, 693))
    for screw in range(4):
        wait(2.8 if screw == 0 else 5.8)
        drag(hand, (908, 225), (259, 307), (693, 308), (262, 177), (693, 176))
    wait(6.8)
    drag(hand, (470, 445), (158, 32))
    wait(3.0)
    # The hot air reaches 235 above the finger and 160 to its left: three spots, two, and one.
    rub(hand, window, (872, 215), [(803, 206), (450, 210), (629, 199)])
    wait(2.0)
    tap(hand, (245, 580))
    shadows = [(289, 534), (719, 576), (272, 288), (469, 414), (766, 281)]
    for number, shadow in enumerate(shadows):
        wait(3.1 if number == 0 else 1.8)
        drag(hand, (312 + 100 * number, 78), shadow)
    wait(3.3)
    drag(hand, (403, 128), (470, 345))
    for screw in range(4):
        wait(3.0 if screw == 0 else 5.8)
        drag(hand, (908, 225), (267, 308), (693, 309), (273, 176), (696, 174))


def spoon_stand(hand, window):
    wait(8.8)
    choose(hand, window, (544, 668))
    for hook in range(2):
        wait(2.8 if hook == 0 else 3.7)
        drag(hand, (855, 155), (431, 386), (782, 385))
    wait(5.7)
    drag(hand, (885, 189), (777, 505), (426, 508))
    wait(1.5)
    drag(hand, (848, 156), (777, 505), (426, 508))
    for hook in range(2):
        wait(3.8 if hook == 0 else 3.4)
        drag(hand, (870, 165), (777, 410), (426, 413))
    items = [(107, 142), (420, 64), (312, 125), (640, 40)]
    for item, x in zip(items, (272, 425, 586, 776)):
        wait(4.8 if x == 272 else 1.8)
        drag(hand, item, (x, 420))


def within(seconds, done):
    deadline = time.monotonic() + seconds
    while not done():
        if time.monotonic() > deadline:
            return False
        time.sleep(0.1)
    return True


# On a busy machine the list may come late and glide slowly, and a tap on the wrong screen opens the wrong room: so
# each tap waits for the screen that it is meant for.
def open_kitchen(game, hand, window, opened):
    def list_at_rest():
        for _ in range(3):
            if not (showing(window, ROOF, ROOF_RED) and showing(window, KITCHEN, KITCHEN_CREAM)):
                return False
            time.sleep(0.3)
        return True

    def try_once():
        if showing(window, ROOF, SKY):
            tap(hand, PLAY)
            within(PATIENCE / 2, lambda: not showing(window, ROOF, SKY))
        elif list_at_rest():
            tap(hand, KITCHEN)
            within(10, opened)
        else:
            time.sleep(0.2)

    wait_for(game, "the kitchen to open", opened, try_once)


# The skip button slides in and overshoots: it is tapped once it stands still, and again until it has gone.
def skip_intro(game, hand, window):
    def skip_at_rest():
        if not showing(window, SKIP, WHITE):
            return False
        time.sleep(0.3)
        return showing(window, SKIP, WHITE)

    def skip():
        tap(hand, SKIP)
        time.sleep(0.5)

    wait_for(game, "the skip button", skip_at_rest)
    wait_for(game, "the intro to end", lambda: not showing(window, SKIP, WHITE), skip)


def tap_changes(hand, window, point):
    before = colour(window, point)
    tap(hand, point)
    time.sleep(1.5)
    return differ(colour(window, point), before)


def play(game, store):
    def saved(key):
        try:
            return any(key in file.read_text() for file in store.iterdir())
        except FileNotFoundError:
            return False

    def opened():
        if saved("LevelPlay") and not saved("LevelPlay1="):
            sys.exit("a room other than the kitchen opened")
        return saved("LevelPlay1=")

    wait_for(game, "the main screen", lambda: saved("FirstTimeRateUs"))
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "pellowindra").split()[0]
    try:
        play_kitchen(game, Hand(window), window, opened, lambda: saved("LevelPlay2"))
    except SystemExit:
        # What the window showed, for whoever looks into it: open it with any viewer of X window dumps.
        subprocess.run(["xwd", "-id", window, "-silent", "-out", "real_mouse_kitchen.xwd"], check=False)
        raise


def play_kitchen(game, hand, window, opened, garden_opened):
    open_kitchen(game, hand, window, opened)
    skip_intro(game, hand, window)
    time.sleep(1)  # The room takes its first tap half a second after the intro.
    started = time.monotonic()
    for room_object in (stove, fridge, toaster, chimney, spoon_stand):
        room_object(hand, window)
        print(f"{room_object.__name__} done after {time.monotonic() - started:.0f} s", flush=True)
    # The next room opens only by the Next button, which comes in with the kitchen's finale. The button leaves with
    # the room, and a tap there on the loading screen would choose a level from its list.
    wait(3.3)
    wait_for(game, "the Next button to take the player on", lambda: tap_changes(hand, window, NEXT))
    wait_for(game, "the next room to open", garden_opened)
    print(f"the garden opened after {time.monotonic() - started:.0f} s")


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        store = Path(folder, "store")
        drivers = {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        command = [program, "--window", f"{WIDTH}x{HEIGHT}", "--store", store]
        with subprocess.Popen(command, env=os.environ | drivers) as game:
            try:
                play(game, store)
                game.terminate()
                if game.wait(PATIENCE) != 0:
                    sys.exit(f"the game ended with status {game.returncode}")
            finally:
                game.kill()


if __name__ == "__main__":
    main(sys.argv[1])
