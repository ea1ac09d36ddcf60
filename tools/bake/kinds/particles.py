"""Particle effects: one property list for each *.plist section of assets/particles/effects.ini."""

import configparser
import plistlib
import re
from functools import partial

from job import BakeError, Job

# Each of these has a companion, <key>Variance.
_VARYING = (
    "life angle speed startSize endSize startRotation spin radialAcceleration tangentialAcceleration"
).split()

_DEFAULTS = {
    **dict.fromkeys(_VARYING, "0"),
    **dict.fromkeys(["gravityX", "gravityY", "spreadX", "spreadY", "originX", "originY"], "0"),
    **dict.fromkeys(["drag", "fadeIn", "burst", "maxParticles"], "0"),
    "texture": "",
    "additive": "no",
    "duration": "-1",
    "startColor": "#ffffffff",
    "endColor": "#ffffffff",
    "colors": "",
}


def jobs(assets):
    source = assets / "particles/effects.ini"
    if not source.exists():
        return
    effects = configparser.ConfigParser(interpolation=None)
    effects.optionxform = str
    try:
        effects.read(source, encoding="utf-8")
    except configparser.Error as error:
        raise BakeError(f"{source}: {error}") from None
    for name in effects.sections():
        if name.endswith(".plist"):
            try:
                text = plistlib.dumps(_properties(_settings(effects, name))).decode()
            except ValueError as error:
                raise BakeError(f"{source}: {name}: {error}") from None
            yield Job(source, [name], text, partial(_write, name, text))


def _settings(effects, name, heirs=()):
    """A section's own settings, over those of the section that it is like."""
    if name not in effects:
        raise ValueError(f'there is no section "{name}"')
    if name in heirs:
        raise ValueError(f'"{name}" is like itself')
    own = dict(effects[name])
    inherited = _settings(effects, own.pop("like"), (*heirs, name)) if "like" in own else _DEFAULTS
    return inherited | own


def _properties(settings):
    properties = {}
    for key, text in settings.items():
        if key not in _DEFAULTS:
            raise ValueError(f'"{key}" is not a setting')
        try:
            properties |= _parse(key, text)
        except (ValueError, KeyError):
            raise ValueError(f'{key} cannot be "{text}"') from None
    if not (properties["texture"] and properties["maxParticles"] > 0 and properties["life"] > 0):
        raise ValueError("an effect needs a texture, maxParticles and a life")
    return properties


def _parse(key, text):
    if key in _VARYING:
        value, _, variance = text.partition("~")
        return {key: float(value), key + "Variance": float(variance or 0)}
    match key:
        case "texture":
            return {key: text}
        case "additive":
            return {key: configparser.ConfigParser.BOOLEAN_STATES[text]}
        case "maxParticles" | "burst":
            return {key: int(text)}
        case "startColor" | "endColor":
            return {key: _color(text, digits=8)}
        case "colors":
            return {key: [_color(word, digits=6) for word in text.split()]} if text else {}
    return {key: float(text)}


def _color(text, digits):
    if not re.fullmatch(f"#[0-9a-fA-F]{{{digits}}}", text):
        raise ValueError(text)
    return text


def _write(name, text, folder):
    (folder / name).write_text(text, encoding="utf-8")
