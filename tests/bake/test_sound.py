"""The sound recipes: their errors, their keys, and the lengths and loops that the game relies on."""

import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools/bake"))

from job import BakeError
from kinds.sound import mixer, programs, synth
from kinds.sound.recipes import Book


def book_of(recipes, tunes=""):
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "test.txt").write_text(recipes)
        (Path(folder) / "test.abc").write_text(tunes)
        return Book(Path(folder))


def key_of(recipes, tunes=""):
    book = book_of(recipes, tunes)
    return book.key(book.recipes[0])


def samples_of(recipes, tunes=""):
    book = book_of(recipes, tunes)
    return mixer.master(book, book.recipes[0])


class SoundTest(unittest.TestCase):
    def test_a_faulty_recipe_says_where_and_why(self):
        for recipes, message in [
            ("[a.mp3]\nkazoo 1 440", "test.txt:2: .* is not a layer"),
            ("[a.mp3]\nsine 1 440 gian=2", 'test.txt:2: "gian" is not an option'),
            ("[a.mp3] loop\nsine 1 440", "test.txt:1: a loop needs a length"),
            ("[a.mp3]\nuse knock", 'a.mp3: there is no "knock"'),
            ("[a.mp3]\nuse echo\n[echo]\nuse echo", "echo uses itself"),
            ("[a.mp3]\n[knock]\n[knock]", "knock is defined twice"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                key_of(recipes)

    def test_a_tune_that_cannot_be_read_fails(self):
        with self.assertRaisesRegex(BakeError, "abc2midi"):
            samples_of("[a.mp3]\ntune t", "X:1\nT:t\nK:C\nC ? E|\n")

    def test_a_key_follows_only_what_the_recipe_uses(self):
        recipes = "[a.mp3]\nuse inner\n[inner]\ntune t\nsine 1 {}\n[other]\nsine 1 {}"
        tune = "X:1\nT:t\nK:C\n{}|\n"
        key = key_of(recipes.format(440, 440), tune.format("C"))
        self.assertEqual(key, key_of(recipes.format(440, 880), tune.format("C")))
        self.assertNotEqual(key, key_of(recipes.format(880, 440), tune.format("C")))
        self.assertNotEqual(key, key_of(recipes.format(440, 440), tune.format("D")))

    def test_a_sound_is_repeatable_exact_in_length_and_clean_at_its_ends(self):
        recipes = "[a.mp3] length=0.25 level=12\nnoise 0.3 900 shape=steady times=3 scatter=0.01 vary=0.2"
        samples = samples_of(recipes)
        self.assertEqual(samples, samples_of(recipes))
        self.assertEqual((len(samples), samples[0], samples[-1]), (11025, 0, 0))
        self.assertLess(synth.peak(samples), 0.8)

    def test_a_loop_joins_up(self):
        for layer in ["sine 0.2 100 at=0.1525", "saw 0.25 40 band=200 q=8 shape=steady"]:
            with self.subTest(layer):
                samples = samples_of(f"[a.mp3] length=0.25 loop\n{layer}")
                largest_step = max(abs(a - b) for a, b in zip(samples[500:], samples[501:]))
                self.assertLessEqual(abs(samples[0] - samples[-1]), largest_step * 1.01)
                self.assertGreater(synth.peak(samples[:500]), 0.05)

    def test_she_hurries_to_finish_in_time(self):
        seconds = len(programs.say("You are very talented!", rate=0.6, within=1.3)) / synth.RATE
        self.assertTrue(1.1 < seconds <= 1.3, seconds)
