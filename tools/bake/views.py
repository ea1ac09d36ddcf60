"""Pictures for the artist's own eyes: a sheet as a scene, and a folder's pictures side by side."""

import base64
import copy
import html
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

import runner
from job import BakeError
from kinds.pictures import picture_job
from sheets import SCREEN, Drawing, image_names, render

_CELL = 200
_CAPTION = 22
_COLUMNS = 8


def preview(sheet, only=(), without=(), zoom=1):
    """A PNG of the sheet with its pictures in their places. `only` shows even those that the sheet hides."""
    scene = ET.Element("g", {k: v for k, v in sheet.root.items() if k not in ("viewBox", "width", "height")})
    scene.extend(copy.deepcopy(sheet.root))
    for group in filter(image_names, scene.iter()):
        names = image_names(group)
        if only:
            group.set("display", "inline" if any(runner.matches(name, only) for name in names) else "none")
        if any(runner.matches(name, without) for name in names):
            group.set("display", "none")
    box = sheet.root.get("viewBox", "").replace(",", " ").split() or (0, 0, *SCREEN)
    return render(sheet.drawing(scene).svg(*map(float, box), scale=zoom))


def contact_sheet(pictures, cache, only=()):
    """A PNG of the baked pictures in a grid, each with its canvas, name and size."""
    pictures = [p for p in pictures if not only or any(runner.matches(name, only) for name in p.names)]
    if not pictures:
        raise BakeError("there are no pictures to show")
    cells = []
    with tempfile.TemporaryDirectory(prefix="contact-") as folder:
        runner.bake(lambda: [picture_job(picture) for picture in pictures], Path(folder), cache)
        for index, picture in enumerate(pictures):
            row, column = divmod(index, _COLUMNS)
            cell = _cell(picture, Path(folder, picture.names[0]).read_bytes())
            cells.append(f'<g transform="translate({(column + 0.5) * _CELL} {row * (_CELL + _CAPTION)})">{cell}</g>')
    width, height = _COLUMNS * _CELL, (row + 1) * (_CELL + _CAPTION)
    page = f'<rect width="{width}" height="{height}" fill="#b9c4cf"/>' + "".join(cells)
    return render(Drawing("", page).svg(0, 0, width, height, scale=1))


def _cell(picture, png):
    scale = min(1, (_CELL - 8) / max(picture.width, picture.height))
    width, height = picture.width * scale, picture.height * scale
    box = f'x="{-width / 2}" y="{(_CELL - height) / 2}" width="{width}" height="{height}"'
    name = html.escape(picture.names[0].replace("\x10", "\\x10"))
    return (
        f'<rect {box} fill="#dde4ea"/><image {box} href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
        f'<g font-family="sans-serif" font-size="10" text-anchor="middle"><text y="{_CELL + 6}">{name}</text>'
        f'<text y="{_CELL + 18}">{picture.width:g} x {picture.height:g}</text></g>'
    )
