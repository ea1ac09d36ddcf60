"""Plays from launch to a room with a real mouse in a real window, and listens for the music.

Run under an X server of its own:  xvfb-run -a python3 real_mouse.py build/pellowindra
The game is watched from outside only: by what it saves, and by the sound that it writes to a file.
"""

import array
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# Not the design size, so that a click which is not scaled misses.
WIDTH, HEIGHT = 640, 480
PATIENCE = 90
PLAY = (570, 240)
# On the main screen there is no button here.
SECOND_LEVEL = (825, 548)


def xdotool(*words):
    done = subprocess.run(["xdotool", *map(str, words)], check=True, capture_output=True, text=True, timeout=PATIENCE)
    return done.stdout


def click(window, point):
    x, y = point[0] * WIDTH // 1024, (768 - point[1]) * HEIGHT // 768
    xdotool("mousemove", "--window", window, x, y, "sleep", 0.1, "mousedown", 1, "sleep", 0.1, "mouseup", 1)


def wait_for(game, what, done, meanwhile=lambda: time.sleep(0.1)):
    deadline = time.monotonic() + PATIENCE
    while not done():
        if game.poll() is not None:
            sys.exit(f"the game ended with status {game.returncode} before {what}")
        if time.monotonic() > deadline:
            sys.exit(f"gave up waiting for {what}")
        meanwhile()


def loudest(recording):
    data = recording.read_bytes()
    return max(array.array("h", data[: len(data) // 2 * 2]), default=0)


def play(game, store, recording):
    def saved(key):
        try:
            return any(key in file.read_text() for file in store.iterdir())
        except FileNotFoundError:
            return False

    def pick_a_room():
        click(window, PLAY)
        time.sleep(2.5)  # The bounce, and the list's glide to its top.
        click(window, SECOND_LEVEL)
        time.sleep(0.5)

    wait_for(game, "the main screen", lambda: saved("FirstTimeRateUs"))
    if loudest(recording) < 300:
        sys.exit("no music was heard on the loading screen")
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "pellowindra").split()[0]
    # On a busy machine the list may still be gliding, so any level will do.
    wait_for(game, "a level to be chosen", lambda: saved("LevelPlay"), pick_a_room)


def main(program):
    with tempfile.TemporaryDirectory() as folder:
        store, recording = Path(folder, "store"), Path(folder, "sound.raw")
        drivers = {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(recording)}
        command = [program, "--window", f"{WIDTH}x{HEIGHT}", "--store", store]
        with subprocess.Popen(command, env=os.environ | drivers) as game:
            try:
                play(game, store, recording)
                game.terminate()
                if game.wait(PATIENCE) != 0:
                    sys.exit(f"the game ended with status {game.returncode}")
            finally:
                game.kill()


if __name__ == "__main__":
    main(sys.argv[1])
