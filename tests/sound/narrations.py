"""Whether a listener can make out the girl's ten introductions: a speech recogniser must catch most of their words.

    narrations.py BAKED_ASSETS
"""

import difflib
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
NARRATIONS = [
    "FKM_KitchenText.mp3",
    "gardenview_textspeech.mp3",
    "Text_Study.mp3",
    "bathroom_text.mp3",
    "Terrace_View_Audio.mp3",
    "livingroom_text.mp3",
    "Playroom_View_Sound.mp3",
    "Text_Store.mp3",
    "girlSpeech.mp3",
    "bedroom_text.mp3",
]
WANTED = 0.70
RECIPES = (PROJECT / "assets/sound/voices.txt").read_text()
baked = Path()


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def script_of(name):
    """The words she is given to say, from the voice recipes."""
    found = re.search(rf"^\[{re.escape(name)}\] voice\nsay .*?\"(.*)\"$", RECIPES, re.MULTILINE)
    if not found:
        raise LookupError(f"{name} has no voice recipe")
    return words(found.group(1))


def heard(mp3):
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "speech.wav"
        subprocess.run(["sox", str(mp3), "-r", "16000", "-c", "1", "-b", "16", str(wav)], check=True)
        result = subprocess.run(["pocketsphinx_continuous", "-infile", str(wav), "-logfn", "/dev/null"],
                                check=True, capture_output=True, text=True)
    return words(result.stdout)


def caught(said, recognised):
    """How many of the words said were recognised, in their order."""
    matcher = difflib.SequenceMatcher(a=said, b=recognised, autojunk=False)
    return sum(block.size for block in matcher.get_matching_blocks())


class Narrations(unittest.TestCase):
    def test_most_words_are_caught(self):
        total = hits = 0
        for name in NARRATIONS:
            said = script_of(name)
            got = caught(said, heard(baked / name))
            print(f"{name}: {got} of {len(said)} words", file=sys.stderr)
            total += len(said)
            hits += got
        print(f"all: {hits} of {total} words, {hits / total:.0%}", file=sys.stderr)
        self.assertGreaterEqual(hits / total, WANTED)

    def test_a_scrambled_recording_is_not_caught(self):
        # The measure itself must be able to fail: the kitchen's words heard against the garden's voice.
        self.assertLess(caught(script_of("FKM_KitchenText.mp3"), heard(baked / "gardenview_textspeech.mp3")),
                        WANTED * len(script_of("FKM_KitchenText.mp3")))


if __name__ == "__main__":
    baked = Path(sys.argv.pop(1))
    unittest.main()
