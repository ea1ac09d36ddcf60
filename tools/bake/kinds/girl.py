"""The girl: a skeleton, an atlas and the atlas's picture, from assets/girl.

girl.svg draws every piece where it lies when she stands, and its "girl" group lists the slots. skeleton.json gives
each bone's joint in that same drawing (y down), and the animations as the engine reads them: offsets from the standing
pose, with y up and degrees clockwise.
"""

import json
import xml.etree.ElementTree as ET
from functools import partial

from job import BakeError, Job
from sheets import Art, render

_SKELETON, _ATLAS, _PICTURE = "Girl_ch.json", "Girl_ch.atlas", "Girl_ch.png"
_PREFIX = "girl-"  # Of a piece's id; the rest is its name.
_ATLAS_WIDTH = 512
_GAP = 2  # Keeps filtering from bleeding one piece into the next.


def jobs(assets):
    source = assets / "girl/skeleton.json"
    if not source.exists():
        return []
    sheet = Art(assets).sheet(assets / "girl/girl.svg")
    try:
        boxes = _boxes(sheet)
        skeleton = _skeleton(json.loads(source.read_text(encoding="utf-8")), sheet, boxes)
    except KeyError as error:
        raise BakeError(f"{source.parent}: {error} is needed but not defined") from None
    except ValueError as error:
        raise BakeError(f"{source.parent}: {error}") from None
    regions = _pack({name: boxes[name] for name in skeleton["attachments"]})
    texts = {_SKELETON: json.dumps(skeleton), _ATLAS: json.dumps({"image": _PICTURE, "regions": regions})}
    svg = _atlas_svg(sheet, boxes, regions)
    return [Job(source, [*texts, _PICTURE], "".join([*texts.values(), svg]), partial(_make, texts, svg))]


def _boxes(sheet):
    """Each piece's (left, top, width, height) in the drawing."""
    boxes = {}
    for name, element in sheet.elements.items():
        if "data-box" in element.attrib:
            left, top, width, height = map(int, element.get("data-box").split())
            boxes[name.removeprefix(_PREFIX)] = (left, top, width, height)
    return boxes


def _skeleton(rig, sheet, boxes):
    joints = {}
    bones = []
    for bone in rig["bones"]:
        parent = {"parent": bone["parent"]} if "parent" in bone else {}
        origin = joints[bone["parent"]] if parent else (0, 0)
        bones.append({"name": bone["name"], **parent, **_offset(origin, bone["joint"])})
        joints[bone["name"]] = bone["joint"]

    slots = [
        {
            "name": use.attrib["data-slot"],
            "bone": use.attrib["data-bone"],
            "attachment": use.attrib["href"].removeprefix(f"#{_PREFIX}"),
        }
        for use in sheet.elements["girl"]
    ]
    bone_of_slot = {slot["name"]: slot["bone"] for slot in slots}
    bone_of_piece = {slot["attachment"]: slot["bone"] for slot in slots}
    for animation in rig["animations"].values():
        for bone in animation.get("bones", {}):
            if bone not in joints:
                raise KeyError(bone)
        for slot, keys in animation.get("slots", {}).items():
            bone_of_piece.update({piece: bone_of_slot[slot] for _, piece in keys if piece is not None})

    attachments = {}
    for piece, bone in bone_of_piece.items():
        left, top, width, height = boxes[piece]
        attachments[piece] = _offset(joints[bone], (left + width / 2, top + height / 2))
    return {"bones": bones, "slots": slots, "attachments": attachments, "animations": rig["animations"]}


def _offset(origin, point):
    """From one point of the drawing to another, with y turned up."""
    return {"x": point[0] - origin[0], "y": origin[1] - point[1]}


def _pack(boxes):
    """Lays the pieces in rows, tallest first."""
    regions = {}
    x = y = next_row = _GAP
    for name, (_, _, width, height) in sorted(boxes.items(), key=lambda item: -item[1][3]):
        if x + width + _GAP > _ATLAS_WIDTH:
            x, y = _GAP, next_row
        regions[name] = [x, y, width, height]
        x += width + _GAP
        next_row = max(next_row, y + height + _GAP)
    return regions


def _atlas_svg(sheet, boxes, regions):
    atlas = ET.Element("g")
    for name, region in regions.items():
        # An inner <svg> both moves the piece to its region and clips it to its box.
        place = dict(zip(("x", "y", "width", "height"), map(str, region)))
        window = ET.SubElement(atlas, "svg", place, viewBox=" ".join(map(str, boxes[name])))
        ET.SubElement(window, "use", href=f"#{_PREFIX}{name}")
    width, height = (max(region[axis] + region[axis + 2] for region in regions.values()) + _GAP for axis in (0, 1))
    return sheet.drawing(atlas).svg(0, 0, width, height)


def _make(texts, svg, folder):
    for name, text in texts.items():
        (folder / name).write_text(text, encoding="utf-8")
    (folder / _PICTURE).write_bytes(render(svg))
