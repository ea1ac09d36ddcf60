"""Sound: one file for each name in the recipes of assets/sound. The recipe language is in assets/README.md."""

from functools import partial

from job import Job

from . import mixer, programs
from .recipes import Book


def jobs(assets):
    book = Book(assets / "sound")
    return [
        Job(recipe.source, recipe.names, book.key(recipe), partial(_make, book, recipe))
        for recipe in book.recipes
        if not recipe.is_part
    ]


def _make(book, recipe, folder):
    samples = mixer.master(book, recipe)
    for name in recipe.names:
        programs.encode(samples, folder / name)
