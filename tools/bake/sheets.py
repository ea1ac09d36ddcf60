"""Reads SVG sheets, and turns any part of one into an SVG that stands alone.

A drawing carries only the definitions and style rules that it reaches, so its text changes only when its looks can.
"""

import copy
import re
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from functools import cached_property
from pathlib import Path

from job import BakeError, run_tool

PIXELS_PER_POINT = 2
SCREEN = (1024, 768)

_URL = re.compile(r"""url\(\s*['"]?([^#)'"]*#[^)'"]+?)['"]?\s*\)""")
_CSS_COMMENT = re.compile(r"/\*.*?\*/", re.DOTALL)
_CSS_RULE = re.compile(r"([^{}]+)\{([^{}]*)\}")
_ONE_CLASS = re.compile(r"\.([\w-]+)")
_INHERITED = re.compile(r"class|color|fill.*|stroke.*|font.*|text-anchor|paint-order")


@dataclass(frozen=True)
class Drawing:
    """SVG elements, with the style and definitions that they need."""

    head: str
    body: str

    def svg(self, left, top, width, height, scale=PIXELS_PER_POINT):
        """A whole SVG file that shows this rectangle of the drawing."""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" height="{round(height * scale)}" '
            f'viewBox="{left} {top} {width} {height}" preserveAspectRatio="none">{self.head}{self.body}</svg>'
        )


def render(svg):
    """The bytes of a PNG file."""
    return run_tool("rsvg-convert", "--unlimited", stdin=svg.encode())


@dataclass(frozen=True)
class Picture:
    """One data-image group, drawn around (0, 0)."""

    source: Path
    names: tuple
    width: float
    height: float
    bleeds: bool  # It is meant to run off its canvas.
    drawing: Drawing

    def svg(self):
        return self.drawing.svg(-self.width / 2, -self.height / 2, self.width, self.height)


def image_names(group):
    """The file names that a group is baked to: none for a plain group, several for twins."""
    if "data-image" not in group.attrib:
        return ()
    return tuple(name.strip().replace("\\x10", "\x10") for name in group.get("data-image").split(","))


@dataclass(frozen=True)
class _Fragment:
    """An element or a style rule as text, with its references rewritten to the ids that a drawing gives them."""

    text: str
    references: tuple  # Of (sheet, id).
    classes: frozenset  # Those that an element wears, or the one that a rule needs.


class Art:
    """All the sheets under an assets folder, each read once."""

    def __init__(self, assets):
        self.assets = assets.resolve()
        self.folder = self.assets / "art"
        self._sheets = {}

    def sheet(self, path):
        if path not in self._sheets:
            real = path.resolve()
            self._sheets[path] = self._sheets.get(real) or Sheet(self, real)
            self._sheets[real] = self._sheets[path]
        return self._sheets[path]

    def pictures(self, folder):
        return [picture for path in sorted(folder.rglob("*.svg")) for picture in self.sheet(path).pictures()]

    @cached_property
    def kit_files(self):
        patterns = ("art/kit.svg", "art/kit/*.svg", "girl/girl.svg")
        return [path for pattern in patterns for path in sorted(self.assets.glob(pattern))]

    @cached_property
    def kit(self):
        """The sheet that holds each id of the kit."""
        owners = {}
        for sheet in map(self.sheet, self.kit_files):
            for name in sheet.elements:
                if name in owners:
                    raise BakeError(f'{sheet.path}: the id "{name}" is defined twice (also in {owners[name].path})')
                owners[name] = sheet
        return owners

    @cached_property
    def palette(self):
        path = self.folder / "palette.css"
        rules = _css_rules(path.read_text(encoding="utf-8")) if path.exists() else []
        return [_Fragment(text, (), classes) for text, classes in rules]


def _css_rules(css):
    """Yields each rule's text, and the class without which it has no effect, if there is one."""
    for selector, body in _CSS_RULE.findall(_CSS_COMMENT.sub("", css)):
        one_class = _ONE_CLASS.fullmatch(selector.strip())
        yield f"{selector.strip()}{{{' '.join(body.split())}}}", frozenset(one_class.groups() if one_class else ())


class Sheet:
    """One SVG file."""

    def __init__(self, art, path):
        self.art = art
        self.path = path
        try:
            self.root = ET.parse(path).getroot()
        except (ET.ParseError, OSError) as error:
            raise BakeError(f"{path}: {error}") from None
        self.elements = {}
        self._definitions = {}
        self._in_kit = path in art.kit_files
        self._prefix = "kit." if self._in_kit else f"{path.parent.name}.{path.stem}."
        for element in self.root.iter():
            self._take_in(element)

    def _take_in(self, element):
        element.tag = element.tag.rpartition("}")[2]
        for attribute in [attribute for attribute in element.attrib if attribute.startswith("{")]:
            element.set(attribute.rpartition("}")[2], element.attrib.pop(attribute))
        name = element.get("id")
        if name is not None and self.elements.setdefault(name, element) is not element:
            raise BakeError(f'{self.path}: the id "{name}" is defined twice')

    def pictures(self):
        return list(self._pictures_in(self.root, []))

    def _pictures_in(self, element, ancestors):
        if image_names(element):
            yield self._picture(element, ancestors)
        else:
            for child in element:
                yield from self._pictures_in(child, [*ancestors, element])

    def _picture(self, group, ancestors):
        names = image_names(group)
        try:
            width, height = map(float, group.get("data-size", "").split())
        except ValueError:
            width = height = 0
        if not (width > 0 and height > 0):
            raise BakeError(f'{self.path}: {names[0]} needs a data-size="WIDTH HEIGHT"')
        if any(image_names(inner) for child in group for inner in child.iter()):
            raise BakeError(f"{self.path}: {names[0]} has another picture inside it")

        # Where the group lies in its sheet, and whether the sheet shows it, is no part of the picture.
        element = ET.Element("g", {k: v for k, v in group.items() if k not in ("transform", "display", "id")})
        element.extend(group)
        for ancestor in reversed(ancestors):
            outer = ET.Element("g", {k: v for k, v in ancestor.items() if _INHERITED.fullmatch(k)})
            outer.append(element)
            element = outer
        bleeds = "data-bleed" in group.attrib or height >= SCREEN[1]
        return Picture(self.path, names, width, height, bleeds, self.drawing(element))

    def drawing(self, element):
        """Any element, of this sheet or made up, with what it refers to as seen from this sheet."""
        body = self._fragment(element)
        definitions = {}
        classes = set(body.classes)
        pending = list(body.references)
        while True:
            while pending:
                sheet, name = reference = pending.pop()
                if reference not in definitions:
                    definitions[reference] = fragment = sheet._definition(name)
                    classes |= fragment.classes
                    pending += fragment.references
            # Later rules win: the palette, then the sheets borrowed from, then this one.
            lenders = dict.fromkeys(sheet for sheet, _ in definitions if sheet is not self)
            rules = self.art.palette + [rule for sheet in [*lenders, self] for rule in sheet._rules]
            rules = [rule for rule in rules if rule.classes <= classes]
            pending = [reference for rule in rules for reference in rule.references if reference not in definitions]
            if not pending:
                break
        style = "".join(rule.text for rule in rules)
        defs = "".join(fragment.text for fragment in definitions.values())
        return Drawing(f"<style><![CDATA[{style}]]></style><defs>{defs}</defs>", body.text)

    @cached_property
    def _rules(self):
        rules = []
        for text, classes in _css_rules("".join(style.text or "" for style in self.root.iter("style"))):
            references = []
            text = self._link_urls(text, references)
            rules.append(_Fragment(text, tuple(references), classes))
        return rules

    def _definition(self, name):
        if name not in self._definitions:
            self._definitions[name] = self._fragment(self.elements[name])
        return self._definitions[name]

    def _fragment(self, element):
        element = copy.deepcopy(element)
        element.tail = None
        references = []
        classes = set()
        for node in element.iter():
            node[:] = [child for child in node if child.tag != "style"]
            classes.update(node.get("class", "").split())
            for attribute, value in node.items():
                if attribute == "id":
                    node.set(attribute, self._prefix + value)
                elif attribute == "href":
                    node.set(attribute, self._link(value, references))
                elif "url(" in value:
                    node.set(attribute, self._link_urls(value, references))
        return _Fragment(ET.tostring(element, encoding="unicode"), tuple(references), frozenset(classes))

    def _link_urls(self, text, references):
        return _URL.sub(lambda url: f"url({self._link(url[1], references)})", text)

    def _link(self, target, references):
        """Notes what `target` ("file#id") refers to, and returns what a drawing calls it."""
        file, _, name = target.partition("#")
        if file == "kit.svg" or (not file and self._in_kit):
            sheet = self.art.kit.get(name)
        elif file:
            path = self.path.parent / file
            sheet = self.art.sheet(path) if name and path.is_file() else None
        else:
            sheet = self
        if sheet is None or name not in sheet.elements:
            raise BakeError(f'{self.path}: "{target}" refers to nothing')
        references.append((sheet, name))
        return f"#{sheet._prefix}{name}"
