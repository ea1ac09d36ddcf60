"""Fonts: open-licensed faces from the system, copied to the names that the game asks for."""

import hashlib
from functools import partial
from pathlib import Path

from job import BakeError, Job


def jobs(assets):
    table = assets / "fonts.txt"
    if not table.exists():
        return
    for line in table.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, _, face = (field.strip() for field in line.partition("="))
        if not Path(face).is_file():
            raise BakeError(f'{table}: {name}: the face "{face}" is not installed (see packages.txt)')
        data = Path(face).read_bytes()
        yield Job(table, [name], hashlib.sha256(data).hexdigest(), partial(_write, name, data))


def _write(name, data, folder):
    (folder / name).write_bytes(data)
