"""What a kind of asset hands to the runner, and the helpers that every kind needs."""

import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional, Sequence


class BakeError(Exception):
    """A fault in a source, or a tool that failed. The message is meant for whoever wrote the source."""


@dataclass(frozen=True)
class Job:
    """One unit of baking. It runs, in a process of its own, only if no earlier bake had the same key."""

    source: Path  # The file that errors and warnings name.
    outputs: Sequence[str]  # File names in the baked folder.
    key: str  # Everything that decides the content. The runner adds the outputs and the kind's own code.
    make: Callable[[Path], Optional[Sequence[str]]]  # Writes the outputs into an empty folder; may return warnings.


def run_tool(*command, stdin=b"", cwd=None):
    """Runs a program and returns the bytes that it printed."""
    command = [str(word) for word in command]
    try:
        result = subprocess.run(command, input=stdin, cwd=cwd, capture_output=True, check=False)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        reason = result.stderr.decode(errors="replace").strip() or f"exit status {result.returncode}"
        raise BakeError(f"{command[0]} failed: {reason}")
    return result.stdout
