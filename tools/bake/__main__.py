"""Bakes the text sources in assets/ into the files that the game loads. See assets/README.md."""

import argparse
import os
import sys
from pathlib import Path

import kinds
import runner
import sheets
import views
from job import BakeError

BAKER = Path(__file__).resolve().parent
PROJECT = BAKER.parent.parent


def parse_arguments():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(prog="python3 tools/bake", description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets", metavar="DIR", help="the sources")
    parser.add_argument("--out", type=Path, default=PROJECT / "build/assets", metavar="DIR", help="the baked folder")
    parser.add_argument("--only", nargs="+", default=[], metavar="GLOB", help="bake only the files that match")
    parser.add_argument("--cache", type=Path, default=cache_home / "pellowindra", metavar="DIR", help="%(default)s")
    parser.add_argument("--no-cache", dest="cache", action="store_const", const=None, help="use no cache")
    parser.add_argument("-j", "--jobs", type=int, metavar="N", help="how many at once (default: one for each core)")
    parser.set_defaults(command=bake)
    commands = parser.add_subparsers(title="instead of baking")

    command = commands.add_parser("preview", help="show a sheet with its pictures in their places")
    command.add_argument("sheet", type=Path)
    command.add_argument("png", type=Path)
    command.add_argument("--only", nargs="+", default=[], metavar="GLOB", help="show only these pictures")
    command.add_argument("--without", nargs="+", default=[], metavar="GLOB", help="leave these pictures out")
    command.add_argument("--zoom", type=float, default=1, help="pixels a point")
    command.set_defaults(command=preview)

    command = commands.add_parser("contact", help="show the pictures of a folder, or of one sheet, side by side")
    command.add_argument("folder", type=Path)
    command.add_argument("png", type=Path)
    command.add_argument("--only", nargs="+", default=[], metavar="GLOB", help="show only these pictures")
    command.set_defaults(command=contact)
    return parser.parse_args()


def bake(options):
    if not options.assets.is_dir():
        raise BakeError(f"{options.assets} is not a folder")
    sources = runner.digest_of_files(options.assets, BAKER)
    runner.bake(lambda: kinds.all_jobs(options.assets), options.out, options.cache, options.only, sources, options.jobs)


def preview(options):
    sheet = sheets.Art(options.assets).sheet(options.sheet)
    options.png.write_bytes(views.preview(sheet, options.only, options.without, options.zoom))


def contact(options):
    art = sheets.Art(options.assets)
    pictures = art.pictures(options.folder) if options.folder.is_dir() else art.sheet(options.folder).pictures()
    options.png.write_bytes(views.contact_sheet(pictures, options.cache, options.only))


def main():
    options = parse_arguments()
    try:
        options.command(options)
    except (BakeError, OSError) as error:
        sys.exit(f"bake: error: {error}")


if __name__ == "__main__":
    main()
