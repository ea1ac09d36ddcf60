"""Reads the recipes (*.txt) and the tunes (*.abc) of the sound folder."""

import math
import re
import shlex
from dataclasses import dataclass, field
from pathlib import Path
from typing import Optional, Sequence

from job import BakeError

from .synth import SHAPES, WAVES


@dataclass
class Layer:
    """One line of a recipe. A curve is a list of values, passed through at even steps."""

    text: str
    kind: str
    subject: str = ""  # The part, the tune or the words.
    seconds: float = 0
    hertz: Sequence[float] = ()  # A curve; for `ring`, the partials.
    shape: Sequence[float] = SHAPES["hold"]
    band: Sequence[float] = ()
    q: float = 1
    rasp: Sequence[float] = ()
    vibrato: Sequence[float] = ()
    tremolo: Sequence[float] = ()
    rate: float = 1
    within: float = math.inf
    at: Sequence[float] = (0,)
    times: int = 1
    every: float = 0
    scatter: float = 0
    pitch: Sequence[float] = (1,)
    vary: float = 0
    gain: Sequence[float] = (1,)


@dataclass
class Recipe:
    source: Path
    text: str
    names: Sequence[str]
    length: Optional[float] = None
    fade: float = 0.005
    level: float = 0
    loop: bool = False
    voice: bool = False
    layers: list = field(default_factory=list)

    @property
    def is_part(self):
        """A part has no file extension, and exists only for other recipes to use."""
        return "." not in self.names[0]


class Book:
    """Every recipe and tune of a folder."""

    def __init__(self, folder):
        self.recipes = [recipe for path in sorted(folder.glob("*.txt")) for recipe in _read_recipes(path)]
        self.parts = _by_name((recipe.source, recipe.names[0], recipe) for recipe in self.recipes if recipe.is_part)
        self.tunes = _by_name(tune for path in sorted(folder.glob("*.abc")) for tune in _read_tunes(path))

    def key(self, recipe, users=()):
        """The text of a recipe and of all that it uses. Fails on a name that leads nowhere, or in a circle."""
        if recipe in users:
            raise BakeError(f"{recipe.source}: {recipe.names[0]} uses itself")
        texts = [recipe.text]
        for layer in recipe.layers:
            texts.append(layer.text)
            if layer.kind == "use" and layer.subject in self.parts:
                texts.append(self.key(self.parts[layer.subject], (*users, recipe)))
            elif layer.kind == "tune" and layer.subject in self.tunes:
                texts.append(self.tunes[layer.subject])
            elif layer.kind in ("use", "tune"):
                raise BakeError(f'{recipe.source}: {recipe.names[0]}: there is no "{layer.subject}"')
        return "\n".join(texts)


def _by_name(entries):
    found = {}
    for path, name, value in entries:
        if name in found:
            raise BakeError(f"{path}: {name} is defined twice")
        found[name] = value
    return found


def _read_tunes(path):
    for tune in re.split(r"^(?=X:)", path.read_text(encoding="utf-8"), flags=re.M)[1:]:
        title = re.search(r"^T:(.+)", tune, flags=re.M)
        if not title:
            raise BakeError(f"{path}: {tune.splitlines()[0]} has no title")
        yield path, title[1].strip(), tune.strip() + "\n"


def _read_recipes(path):
    recipes = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = line.strip()
        try:
            if header := re.fullmatch(r"\[(.+)\](.*)", line):
                names = [name.strip() for name in header[1].split(",")]
                recipes.append(Recipe(path, line, names, **_options(header[2].split(), _RECIPE_OPTIONS)))
                if recipes[-1].loop and not recipes[-1].length:
                    raise ValueError("a loop needs a length")
            elif line and not line.startswith("#"):
                if not recipes:
                    raise ValueError("a layer before any [name]")
                recipes[-1].layers.append(_read_layer(line))
        except ValueError as error:
            raise BakeError(f"{path}:{number}: {error}") from None
    return recipes


def _read_layer(line):
    kind, *words = shlex.split(line)
    values = [word for word in words if "=" not in word]
    options = [word for word in words if "=" in word]
    if kind in ("use", "tune", "say") and len(values) == 1:
        allowed = {**_PLACING, **_SPEAKING} if kind == "say" else _PLACING
        return Layer(line, kind, subject=values[0], **_options(options, allowed))
    if kind == "ring" and len(values) == 2:
        return Layer(line, kind, seconds=_positive(values[0]), hertz=_list(values[1]), **_options(options, _PLACING))
    if kind in ("noise", *WAVES) and len(values) == 2:
        options = _options(options, {**_PLACING, **_COLOURING})
        return Layer(line, kind, seconds=_positive(values[0]), hertz=_curve(values[1]), **options)
    raise ValueError(f'"{line}" is not a layer')


def _options(words, readers):
    options = {}
    for word in words:
        name, _, value = word.partition("=")
        if name not in readers:
            raise ValueError(f'"{name}" is not an option here')
        options[name] = readers[name](value)
    return options


def _positive(text):
    if float(text) <= 0:
        raise ValueError(f"{text} must be above 0")
    return float(text)


def _list(text):
    return [float(value) for value in text.split(",")]


def _curve(text):
    return [float(value) for value in text.split(">")]


def _wobble(text):
    if len(_list(text)) != 2:
        raise ValueError(f'"{text}" is not a rate and a depth')
    return _list(text)


def _shape(text):
    return SHAPES[text] if text in SHAPES else _curve(text)


def _flag(text):
    if text:
        raise ValueError(f'a flag takes no value, and "{text}" is one')
    return True


_RECIPE_OPTIONS = dict(length=_positive, fade=_positive, level=float, loop=_flag, voice=_flag)
_PLACING = dict(at=_list, times=int, every=_positive, scatter=_positive, pitch=_curve, vary=float, gain=_curve)
_COLOURING = dict(shape=_shape, band=_curve, q=_positive, rasp=_curve, vibrato=_wobble, tremolo=_wobble)
_SPEAKING = dict(rate=_positive, within=_positive)
