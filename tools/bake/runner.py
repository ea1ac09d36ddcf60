"""Runs jobs in parallel, through a cache, and keeps the baked folder equal to what the sources make."""

import fcntl
import fnmatch
import hashlib
import json
import os
import shutil
import sys
import tempfile
import time
from pathlib import Path

from job import BakeError

MANIFEST = ".manifest.json"
WARNINGS = ".warnings"


def digest_of_files(*roots):
    """A hash of the names and contents of these files and folders, the same in every checkout."""
    digest = hashlib.sha256()
    for root in roots:
        for path in sorted(root.rglob("*")) if root.is_dir() else [root]:
            if path.is_file() and "__pycache__" not in path.parts:
                digest.update(os.fsencode(path.relative_to(root)) + b"\0" + path.read_bytes() + b"\0")
    return digest.hexdigest()


def matches(name, globs):
    return any(fnmatch.fnmatchcase(name, glob) for glob in globs)


def bake(find_jobs, out, cache=None, only=(), sources=None, processes=None):
    """Brings the folder `out` up to date with the jobs that `find_jobs()` returns.

    `only` narrows the work to the outputs that match one of its globs. `sources` is a hash of all that the jobs come
    from: when it is that of the last whole bake, nothing is even parsed.
    """
    out.mkdir(parents=True, exist_ok=True)
    with _Folder(out) as folder, tempfile.TemporaryDirectory(prefix="bake-") as throwaway_cache:
        if sources and not only and folder.is_bake_of(sources):
            return
        folder.sources = None
        jobs = find_jobs()
        names = _output_names(jobs)
        if only:
            jobs = [job for job in jobs if any(matches(name, only) for name in job.outputs)]
            if not jobs:
                raise BakeError(f"nothing matches {' '.join(only)}")
        else:
            folder.keep_only(names)
        _update(folder, [job for job in jobs if not folder.holds(job)], cache or Path(throwaway_cache), processes)
        if not only:
            folder.sources = sources


def _digest(job):
    return hashlib.sha256("\0".join([*job.outputs, job.key]).encode()).hexdigest()


def _output_names(jobs):
    sources = {}
    for job in jobs:
        for name in job.outputs:
            if not name or "/" in name or name.startswith("."):
                raise BakeError(f'{job.source}: "{name}" is not a plain file name')
            if name in sources:
                raise BakeError(f"{job.source}: {name} is defined twice (also in {sources[name]})")
            sources[name] = job.source
    return set(sources)


class _Folder:
    """The baked folder, locked against other bakers, and its record of which job made each file."""

    def __init__(self, path):
        self.path = path

    def __enter__(self):
        self._manifest = open(self.path / MANIFEST, "a+", encoding="utf-8")
        fcntl.flock(self._manifest, fcntl.LOCK_EX)
        self._manifest.seek(0)
        try:
            self.sources, self._files = json.load(self._manifest)
        except ValueError:
            self.sources, self._files = None, {}
        self._saved = self.sources, dict(self._files)
        return self

    def __exit__(self, *_):
        with self._manifest:
            if (self.sources, self._files) != self._saved:
                self._manifest.truncate(0)
                json.dump([self.sources, self._files], self._manifest, indent=0, sort_keys=True)

    def is_bake_of(self, sources):
        return self.sources == sources and self._files.keys() <= set(os.listdir(self.path))

    def holds(self, job):
        digest = _digest(job)
        return all(self._files.get(name) == digest and (self.path / name).exists() for name in job.outputs)

    def keep_only(self, names):
        """Removes what an earlier bake made and no source makes now. Files that we never made are left alone."""
        for name in self._files.keys() - names:
            (self.path / name).unlink(missing_ok=True)
            del self._files[name]

    def install(self, job, entry):
        for name in job.outputs:
            shutil.copyfile(entry / name, self.path / ".incoming")
            os.replace(self.path / ".incoming", self.path / name)
            self._files[name] = entry.name


def _update(folder, jobs, cache, processes):
    if not jobs:
        return
    cache.mkdir(parents=True, exist_ok=True)
    work = [(job, cache / _digest(job)) for job in jobs]
    missing = [(job, entry) for job, entry in work if not entry.exists()]
    started = time.monotonic()
    errors = _make_all(missing, processes) if missing else []
    for job, entry in work:
        if entry.exists():
            folder.install(job, entry)
            for warning in (entry / WARNINGS).read_text(encoding="utf-8").splitlines():
                print(f"{job.source}: warning: {warning}", file=sys.stderr)
    if errors:
        raise BakeError("\n".join(errors))
    print(f"bake: {len(missing)} made, {len(work) - len(missing)} from the cache, {time.monotonic() - started:.1f} s")


# Forked workers inherit the work through this list, so that a job's `make` may be any closure.
_work = []


def _make_all(work, processes):
    """Fills the cache entry of each job, and returns the errors."""
    import multiprocessing  # Slow to load, and most runs have nothing to make.

    _work[:] = work
    errors = []
    reported = time.monotonic()
    with multiprocessing.get_context("fork").Pool(min(processes or os.cpu_count(), len(work))) as pool:
        for done, error in enumerate(pool.imap_unordered(_make, range(len(work))), 1):
            if error:
                errors.append(error)
            if time.monotonic() - reported > 2:
                reported = time.monotonic()
                print(f"bake: {done} of {len(work)}", flush=True)
    return sorted(errors)


def _make(index):
    """An entry appears whole, by a rename, and never changes: so any number of bakers can share a cache."""
    job, entry = _work[index]
    with tempfile.TemporaryDirectory(prefix="making-", dir=entry.parent) as scratch:
        made = Path(scratch).resolve() / "made"
        made.mkdir()
        try:
            warnings = job.make(made) or []
        except BakeError as error:
            return f"{job.source}: {job.outputs[0]}: {error}"
        for name in job.outputs:
            if not (made / name).is_file():
                return f"{job.source}: {name} was not written"
        for leftover in made.iterdir():
            if leftover.name not in job.outputs and leftover.is_file():
                leftover.unlink()
        (made / WARNINGS).write_text("\n".join(warnings), encoding="utf-8")
        try:
            made.rename(entry)
        except OSError:
            if not entry.exists():  # Otherwise another baker was quicker.
                raise
    return None
