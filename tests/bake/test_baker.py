"""Runs the real baker on small source trees."""

import json
import plistlib
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools/bake"

KIT = """<defs>
  <linearGradient id="glow"><stop stop-color="gold"/></linearGradient>
  <circle id="ball" r="8" fill="url(#glow)"/>
  <rect id="brick" class="red" width="6" height="4"/>
</defs>"""


def picture(name, body="", size="20 30", extra=""):
    return f'<g data-image="{name}" data-size="{size}" {extra}>{body}</g>'


BALL = picture("ball.png", '<use href="kit.svg#ball"/>')
BRICK = picture("brick.png", '<use href="kit.svg#brick"/>')


class BakerTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.out = self.root / "out"
        self.write("art/palette.css", ".red { fill: red }")
        self.sheet("kit/toys", KIT)

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def sheet(self, name, body):
        self.write(f"art/{name}.svg", f'<svg xmlns="http://www.w3.org/2000/svg">{body}</svg>')

    def command(self, *arguments):
        folders = ["--assets", self.root / "assets", "--out", self.out, "--cache", self.root / "cache"]
        return [sys.executable, BAKER, *folders, *arguments]

    def bake(self, *arguments, status=0, env=None):
        result = subprocess.run(self.command(*arguments), capture_output=True, text=True, env=env, check=False)
        self.assertEqual(result.returncode, status, result.stderr)
        self.assertNotIn("Traceback", result.stderr)
        return result

    def baked(self):
        return {path.name: path.read_bytes() for path in self.out.iterdir() if not path.name.startswith(".")}

    def rewritten_by_baking(self):
        def times():
            return {name: (self.out / name).stat().st_mtime_ns for name in self.baked()}

        before = times()
        self.bake()
        return {name for name, time in times().items() if before.get(name) != time}

    def test_names_and_size(self):
        self.sheet("room/a", picture(r"one two.png, odd\x10.png"))
        self.bake()
        self.assertEqual(self.baked().keys(), {"one two.png", "odd\x10.png"})
        self.assertEqual(struct.unpack_from(">II", self.baked()["one two.png"], 16), (40, 60))

    def test_borrowed_drawings_look_as_if_drawn_in_place(self):
        # The sheet's own "glow" must not take the place of the kit's.
        self.sheet("room/parts", '<style>.sun { fill: gold }</style><circle id="sun" class="sun" r="8"/>')
        self.sheet(
            "room/a",
            '<linearGradient id="glow"><stop stop-color="blue"/></linearGradient>'
            + picture("plain.png", '<circle r="8" fill="gold"/>')
            + picture("kit.png", '<circle r="2" fill="url(#glow)"/><use href="kit.svg#ball"/>')
            + picture("part.png", '<use href="parts.svg#sun"/>', extra='transform="translate(90 9)" display="none"')
            + picture("empty.png"),
        )
        self.bake()
        files = self.baked()
        self.assertEqual(files["kit.png"], files["plain.png"])
        self.assertEqual(files["part.png"], files["plain.png"])
        self.assertNotEqual(files["empty.png"], files["plain.png"])

    def test_only_what_a_change_reaches_is_baked_again(self):
        self.sheet("room/a", BALL + BRICK)
        self.bake()
        self.assertEqual(self.rewritten_by_baking(), set())
        self.sheet("kit/toys", KIT.replace("gold", "green"))
        self.assertEqual(self.rewritten_by_baking(), {"ball.png"})
        self.write("art/palette.css", ".red { fill: maroon }")
        self.assertEqual(self.rewritten_by_baking(), {"brick.png"})
        self.sheet("room/a", BRICK + BALL.replace("<g ", '<g transform="translate(5 5)" '))
        self.assertEqual(self.rewritten_by_baking(), set())
        (self.out / "ball.png").unlink()
        self.assertEqual(self.rewritten_by_baking(), {"ball.png"})

    def test_outputs_go_with_their_source_but_not_in_a_partial_bake(self):
        self.sheet("room/a", BALL + BRICK)
        self.bake()
        (self.out / "notes.txt").write_text("not the baker's")
        self.sheet("room/a", BALL + picture("new.png"))
        self.bake("--only", "ball*")
        self.assertEqual(self.baked().keys(), {"ball.png", "brick.png", "notes.txt"})
        self.bake()
        self.assertEqual(self.baked().keys(), {"ball.png", "new.png", "notes.txt"})

    def test_checkouts_share_a_cache_even_at_the_same_time(self):
        self.sheet("room/a", BALL + BRICK)
        bakers = [subprocess.Popen(self.command("--out", self.root / out), stdout=subprocess.DEVNULL) for out in "aabc"]
        self.assertEqual([baker.wait() for baker in bakers], [0] * 4)
        self.bake(env={"PATH": ""})  # With no renderer to be found, only the cache can serve.
        self.assertEqual(self.baked()["ball.png"], (self.root / "c/ball.png").read_bytes())

    def test_a_failed_tool_is_reported_and_tried_again(self):
        self.sheet("room/a", BALL)
        self.assertIn("a.svg: ball.png: rsvg-convert", self.bake(status=1, env={"PATH": ""}).stderr)
        self.bake()
        self.assertIn("ball.png", self.baked())

    def test_faulty_sheets_name_the_file_and_the_reason(self):
        self.sheet("room/a", BALL)
        for name, body, reason in [
            ("room/b", "<g>", "mismatched tag"),
            ("room/b", BALL, "ball.png is defined twice"),
            ("room/b", picture("b.png", '<use href="kit.svg#bat"/>'), '"kit.svg#bat" refers to nothing'),
            ("room/b", picture("b.png", '<use href="gone.svg#ball"/>'), '"gone.svg#ball" refers to nothing'),
            ("room/b", picture("b.png", '<path fill="url(#glow)"/>'), '"#glow" refers to nothing'),
            ("room/b", picture("b.png", size="20"), "needs a data-size"),
            ("room/b", picture("../b.png"), "not a plain file name"),
            ("kit/b", '<g id="ball"/>', 'the id "ball" is defined twice'),
        ]:
            with self.subTest(reason):
                self.sheet(name, body)
                errors = self.bake(status=1).stderr
                (self.root / f"assets/art/{name}.svg").unlink()
                self.assertIn(f"{name}.svg", errors)
                self.assertIn(reason, errors)

    def test_warns_of_a_drawing_that_is_cut_off(self):
        poking = '<circle cx="8" r="6"/>'
        self.sheet(
            "room/a",
            picture("cut.png", poking)
            + picture("meant.png", poking, extra='data-bleed=""')
            + picture("full.png", '<rect x="-10" y="-15" width="20" height="30"/>'),
        )
        (warning,) = self.bake().stderr.splitlines()
        self.assertIn("cut.png is cut off", warning)

    def test_the_girl_is_measured_from_her_joints_and_checked(self):
        self.write(
            "girl/girl.svg",
            """<svg><g id="girl"><use href="#girl-open" data-slot="eyes" data-bone="head"/></g>
            <g id="girl-open" data-box="0 -130 400 20"/><g id="girl-shut" data-box="10 -120 300 10"/></svg>""",
        )
        bones = [{"name": "body", "joint": [5, -40]}, {"name": "head", "parent": "body", "joint": [20, -100]}]

        def bake_with(animation, status=0):
            self.write("girl/skeleton.json", json.dumps({"bones": bones, "animations": {"blink": animation}}))
            return self.bake(status=status)

        bake_with({"slots": {"eyes": [[0, "shut"], [1, None]]}})
        skeleton = json.loads(self.baked()["Girl_ch.json"])
        self.assertEqual(skeleton["bones"][1], {"name": "head", "parent": "body", "x": 15, "y": 60})
        self.assertEqual(skeleton["attachments"], {"open": {"x": 180, "y": 20}, "shut": {"x": 140, "y": 15}})
        regions = json.loads(self.baked()["Girl_ch.atlas"])["regions"]
        self.assertEqual(regions, {"open": [2, 2, 400, 20], "shut": [2, 24, 300, 10]})
        for animation, name in [
            ({"bones": {"tail": {}}}, "tail"),
            ({"slots": {"ears": [[0, "shut"]]}}, "ears"),
            ({"slots": {"eyes": [[0, "wink"]]}}, "wink"),
        ]:
            with self.subTest(name):
                self.assertIn(f"'{name}' is needed but not defined", bake_with(animation, status=1).stderr)

    def test_particles_inherit_and_are_checked(self):
        preset = "[base]\ntexture = a.png\nmaxParticles = 5\nlife = 2 ~ 1\nspeed = 9 ~ 3\n[a b.plist]\n"
        self.write("particles/effects.ini", preset + "like = base\nspeed = 4\ncolors = #ff0000 #00ff00")
        self.bake()
        self.assertEqual(self.baked().keys(), {"a b.plist"})
        effect = plistlib.loads(self.baked()["a b.plist"])
        wanted = {"life": 2, "lifeVariance": 1, "speed": 4, "speedVariance": 0, "colors": ["#ff0000", "#00ff00"]}
        self.assertEqual({key: effect[key] for key in wanted}, wanted)
        for settings, reason in [
            ("like = bass", 'no section "bass"'),
            ("like = a b.plist", "like itself"),
            ("like = base\nsped = 4", '"sped" is not a setting'),
            ("like = base\nendColor = #fff", "endColor cannot be"),
            ("speed = 4", "needs a texture"),
        ]:
            with self.subTest(reason):
                self.write("particles/effects.ini", preset + settings)
                self.assertIn(reason, self.bake(status=1).stderr)
