"""Turns a recipe into samples: makes each layer, places its copies, and sets the loudness."""

import math
from random import Random

from job import BakeError

from . import programs, synth

# In decibels below full scale. The ceiling leaves the encoder room to overshoot.
_VOICE_LOUDNESS = -14
_LOUDNESS = -18
_CEILING = -2.5
_DRIVE = 2  # How many times the ceiling an effect's peak may be before it is rounded off to fit.

_NOISE_RMS = 0.35  # Makes a noise about as strong as a tone of the same gain.


def master(book, recipe):
    """The finished sound."""
    samples = _mix(book, recipe)
    ceiling = 10 ** (_CEILING / 20)
    wanted = 10 ** (((_VOICE_LOUDNESS if recipe.voice else _LOUDNESS) + recipe.level) / 20) / synth.loudness(samples)
    room = ceiling / synth.peak(samples)
    if wanted <= room or recipe.voice:
        return synth.scaled(samples, min(wanted, room))
    # A knock is all peak, and would be lost under the music if it were only turned down.
    factor = min(wanted, room * _DRIVE)
    return [ceiling * math.tanh(sample * factor / ceiling) for sample in samples]


def _mix(book, recipe):
    mix = []
    for layer in recipe.layers:
        random = Random(layer.text)  # The same line always makes the same noise.
        sound = _make(book, layer, random)
        starts = _starts(layer, random)
        for number, start in enumerate(starts):
            progress = number / max(len(starts) - 1, 1)
            pitch = synth.value_at(layer.pitch, progress) * 2 ** random.uniform(-layer.vary, layer.vary)
            _add(mix, synth.count(start), synth.repitched(sound, pitch), synth.value_at(layer.gain, progress))
    if not synth.peak(mix):
        raise BakeError(f"{recipe.names[0]} is silent")

    length = synth.count(recipe.length) if recipe.length else len(mix)
    mix += [0.0] * (length - len(mix))
    if not recipe.loop:
        return synth.faded(mix[:length], 0.001, recipe.fade)
    # What rings on past the end of a loop is heard over its beginning.
    loop = mix[:length]
    for start in range(length, len(mix), length):
        _add(loop, 0, mix[start : start + length], 1)
    return loop


def _starts(layer, random):
    return sorted(
        at + number * layer.every + random.uniform(0, layer.scatter) for at in layer.at for number in range(layer.times)
    )


def _add(mix, start, samples, gain):
    end = start + len(samples)
    mix += [0.0] * (end - len(mix))
    mix[start:end] = [old + gain * new for old, new in zip(mix[start:end], samples)]


def _make(book, layer, random):
    """One copy of a layer, at a standard strength so that the gains in a recipe can be compared."""
    if layer.kind == "use":
        return _full_scale(_mix(book, book.parts[layer.subject]))
    if layer.kind == "tune":
        return _full_scale(programs.play(book.tunes[layer.subject]))
    if layer.kind == "say":
        return _full_scale(programs.say(layer.subject, layer.rate, layer.within))
    if layer.kind == "ring":
        return _full_scale(synth.faded(synth.ring(layer.hertz, synth.count(layer.seconds)), 0, 0.005))
    return _shaped(_source(layer, random), layer)


def _source(layer, random):
    length = synth.count(layer.seconds)
    hertz = synth.trace(layer.hertz, length)
    if layer.vibrato:
        hertz = synth.times(hertz, synth.wobble(*layer.vibrato, length))
    if layer.kind == "noise":
        # Twice, because once leaves enough treble to make every noise a hiss.
        samples = synth.band_pass(synth.band_pass(synth.noise(length, random), hertz, layer.q), hertz, 0.5)
    else:
        samples = synth.tone(layer.kind, hertz)
    if layer.band:
        samples = synth.band_pass(samples, synth.trace(layer.band, length), layer.q)
    return synth.scaled(samples, _NOISE_RMS / synth.rms(samples)) if layer.kind == "noise" else _full_scale(samples)


def _shaped(samples, layer):
    length = len(samples)
    if layer.rasp:
        samples = synth.times(samples, synth.rasp(synth.trace(layer.rasp, length)))
    if layer.tremolo:
        samples = synth.times(samples, synth.wobble(*layer.tremolo, length))
    if layer.shape is synth.SHAPES["steady"]:
        return samples
    return synth.faded(synth.times(samples, synth.trace(layer.shape, length)), 0.001, 0.003)


def _full_scale(samples):
    return synth.scaled(samples, 1 / (synth.peak(samples) or 1))
