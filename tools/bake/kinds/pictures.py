"""Pictures: one PNG for each data-image group of the sheets in assets/art."""

import struct
import zlib
from functools import partial

from job import Job
from sheets import Art, Drawing, render

_MARGIN = 4  # How far beyond the canvas we look for paint, in points.


def jobs(assets):
    art = Art(assets)
    return [picture_job(picture) for picture in art.pictures(art.folder)]


def picture_job(picture):
    return Job(picture.source, picture.names, picture.svg() + str(picture.bleeds), partial(_make, picture))


def _make(picture, folder):
    png = render(picture.svg())
    for name in picture.names:
        (folder / name).write_bytes(png)
    if not picture.bleeds and _is_cut_off(picture):
        return [f"{picture.names[0]} is cut off by its canvas (mark the group data-bleed if that is meant)"]
    return []


def _is_cut_off(picture):
    """Draws only a band around the canvas, a point clear of it, and sees whether anything lands there."""
    x, y = picture.width / 2 + 1, picture.height / 2 + 1
    far_x, far_y = x + _MARGIN, y + _MARGIN
    band = f"M{-far_x} {-far_y}H{far_x}V{far_y}H{-far_x}zM{-x} {-y}V{y}H{x}V{-y}z"
    outside = Drawing(
        f'{picture.drawing.head}<clipPath id="band"><path d="{band}"/></clipPath>',
        f'<g clip-path="url(#band)">{picture.drawing.body}</g>',
    )
    return not _is_blank(render(outside.svg(-far_x, -far_y, 2 * far_x, 2 * far_y, scale=1)))


def _is_blank(png):
    """Whichever filter a row of a PNG uses, clear pixels are stored as zeros, so there is no need to decode it."""
    packed = b""
    offset = 8
    while offset < len(png):
        length, chunk = struct.unpack_from(">I4s", png, offset)
        if chunk == b"IDAT":
            packed += png[offset + 8 : offset + 8 + length]
        offset += length + 12
    rows = bytearray(zlib.decompress(packed))
    (height,) = struct.unpack_from(">I", png, 20)
    del rows[:: len(rows) // height]  # The filter byte that starts each row.
    return rows.count(0) == len(rows)
