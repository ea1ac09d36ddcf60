"""A small synthesiser. A sound is a list of samples, one channel, at RATE."""

import math
from itertools import accumulate
from operator import mul

RATE = 44100

# The strength of each harmonic.
WAVES = {
    "sine": [1],
    "triangle": [1, 0, -1 / 9, 0, 1 / 25],
    "saw": [1 / harmonic for harmonic in range(1, 81)],
}

SHAPES = {
    "decay": (*(math.exp(-step / 3) for step in range(16)), 0),
    "swell": tuple(math.sin(math.pi * step / 16) ** 2 for step in range(17)),
    "hold": (0, *[1] * 39, 0),
    "steady": (1,),  # No ends at all: for a layer that fills a loop.
}

_TABLE_SIZE = 4096


def count(seconds):
    return round(seconds * RATE)


def value_at(curve, progress):
    """The value of a curve, for a progress from 0 to 1."""
    index, share = divmod(progress * (len(curve) - 1), 1)
    before = curve[int(index)]
    return before + (curve[int(index) + 1] - before) * share if share else before


def trace(curve, length):
    """A curve's value for each of `length` samples."""
    if len(curve) == 1:
        return [curve[0]] * length
    return [value_at(curve, index / length) for index in range(length)]


def times(samples, factors):
    return list(map(mul, samples, factors))


def scaled(samples, factor):
    return [sample * factor for sample in samples]


def peak(samples):
    return max(map(abs, samples), default=0)


def rms(samples):
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples))


def wobble(rate, depth, length):
    """Factors that swing about 1."""
    return [1 + depth * math.sin(math.tau * rate * index / RATE) for index in range(length)]


def rasp(rates):
    """Factors that jump up and die away `rates` times a second: teeth, bristles, a piston."""
    return [(1 - cycles / RATE % 1) ** 2 for cycles in accumulate(rates)]


def tone(wave, hertz):
    highest = RATE / 2 / max(hertz)  # Any harmonic above this would fold back as a false note.
    strengths = [(number, level) for number, level in enumerate(WAVES[wave], 1) if number < highest]
    table = [
        sum(level * math.sin(math.tau * number * index / _TABLE_SIZE) for number, level in strengths)
        for index in range(_TABLE_SIZE)
    ]
    return [table[int(cycles * _TABLE_SIZE / RATE) % _TABLE_SIZE] for cycles in accumulate(hertz)]


def noise(length, random):
    return [random.random() - 0.5 for _ in range(length)]


def ring(partials, length):
    """Something struck. Each higher partial is weaker and dies sooner."""
    samples = [0.0] * length
    for number, hertz in enumerate(partials):
        turn, damping, level = math.tau * hertz / RATE, (6 + 2 * number) / length, 0.75**number
        samples = [old + level * math.exp(-damping * i) * math.sin(turn * i) for i, old in enumerate(samples)]
    return samples


def band_pass(samples, hertz, q):
    """A state-variable filter that follows `hertz`. It hears the end first, so that a loop comes out as a loop."""
    lead = min(len(samples), 2048)
    filtered = []
    first = second = 0.0
    for sample, centre in zip(samples[-lead:] + samples, hertz[:1] * lead + hertz):
        g = math.tan(math.pi * centre / RATE)
        band = (first + g * (sample - second)) / (1 + g * (g + 1 / q))
        first = 2 * band - first
        second += 2 * g * band
        filtered.append(band)
    return filtered[lead:]


def faded(samples, fade_in, fade_out):
    """The samples with ramps of so many seconds at their ends."""
    samples = list(samples)
    rise, fall = (min(count(seconds), len(samples)) for seconds in (fade_in, fade_out))
    for index in range(rise):
        samples[index] *= index / rise
    for index in range(fall):
        samples[-1 - index] *= (index / fall) ** 2
    return samples


def repitched(samples, factor):
    """The samples played `factor` times as fast."""
    if factor == 1:
        return samples
    places = (index * factor for index in range(int((len(samples) - 1) / factor)))
    return [samples[i := int(place)] + (samples[i + 1] - samples[i]) * (place - i) for place in places]


def loudness(samples):
    """The RMS of the loudest 0.3 seconds, without the deep bass that neither ears nor small speakers make much of."""
    keep = math.exp(-math.tau * 150 / RATE)
    bass = accumulate(samples, lambda low, sample: low * keep + sample * (1 - keep))
    energy = list(accumulate(((sample - low) ** 2 for sample, low in zip(samples, bass)), initial=0))
    window = min(count(0.3), len(samples))
    return math.sqrt(max(energy[end] - energy[end - window] for end in range(window, len(energy), 64)) / window)
