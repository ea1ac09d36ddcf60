"""The desktop program, started as a user would start it. PELLOWINDRA names the program."""

import os
import subprocess
import tempfile
import unittest


class BadStarts(unittest.TestCase):
    def start(self, *arguments, **environment):
        with tempfile.TemporaryDirectory() as home:
            ignored = ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "PELLOWINDRA_DEBUG")
            inherited = {name: value for name, value in os.environ.items() if name not in ignored}
            return subprocess.run([os.environ["PELLOWINDRA"], *arguments], cwd=home, capture_output=True, text=True,
                                  env=inherited | {"XDG_DATA_HOME": home} | environment, timeout=60, check=False)

    def test_each_ends_with_one_clear_line(self):
        cases = [
            (["--colour"], {}, "--colour"),
            (["--window"], {}, "--window"),
            *((["--window", size], {}, size) for size in ("800", "0x600", "800x", "800x600x2", "99999999999x600")),
            (["--assets", "nowhere"], {}, "no asset folder at nowhere"),
            ([], {"SDL_VIDEODRIVER": "x11"}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2"),
        ]
        for arguments, environment, words in cases:
            with self.subTest(arguments=arguments, environment=environment):
                run = self.start(*arguments, **environment)
                self.assertGreater(run.returncode, 0)
                self.assertRegex(run.stderr, rf"\Aerror: .*{words}.*\n\Z")

    @unittest.skipIf(os.path.exists("/dev/dri"), "SDL could draw on this machine's console")
    def test_it_never_runs_unseen(self):
        self.assertRegex(self.start().stderr, r"\Aerror: no display.*\n\Z")

    def test_help_needs_no_display(self):
        run = self.start("--help")
        self.assertEqual(run.returncode, 0)
        self.assertIn("--window WxH", run.stdout)
