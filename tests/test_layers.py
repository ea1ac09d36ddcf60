"""Includes point down the layers and never up, and game code sees nothing of the platform."""

import re
import unittest
from pathlib import Path

SRC = Path(__file__).resolve().parent.parent / "src"
# From the bottom up. Any other folder of rooms/ is a room.
LAYERS = ["engine", "ads", "shell", "rooms/kit", "rooms", "app", "hosts"]
PLATFORM = re.compile(r"SDL|GLES|glm/|freetype|ft2build|pugixml|nlohmann|engine/(graphics|platform)/")


def layer(path):
    return next(height for height, folder in enumerate(LAYERS) if path.startswith(folder + "/"))


def includes():
    for file in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        for included in re.findall(r'^#include ["<](.+?)[">]', file.read_text(), re.MULTILINE):
            yield file.relative_to(SRC).as_posix(), included


class Layers(unittest.TestCase):
    def test_includes_point_down_and_no_room_includes_another(self):
        room = LAYERS.index("rooms")
        for file, included in includes():
            if (SRC / included).is_file():
                with self.subTest(file=file, included=included):
                    self.assertLessEqual(layer(included), layer(file))
                    if layer(included) == layer(file) == room:
                        self.assertEqual(included.split("/")[1], file.split("/")[1])

    def test_only_the_engine_sees_the_platform(self):
        seen = [(file, included) for file, included in includes() if layer(file) > 0 and PLATFORM.search(included)]
        self.assertEqual(seen, [])


if __name__ == "__main__":
    unittest.main()
