"""The kinds of asset. Each module or package here offers `jobs(assets)`, which yields a `Job` for each thing to bake.

`jobs` only reads sources; slow work belongs in the job's `make`.
"""

import dataclasses
import importlib
import pkgutil
from pathlib import Path

from runner import digest_of_files


def all_jobs(assets):
    """The jobs of every kind. A kind's code decides its content too, so it becomes part of each key."""
    jobs = []
    for kind in pkgutil.iter_modules(__path__):
        module = importlib.import_module(f"{__name__}.{kind.name}")
        file = Path(module.__file__)
        code = digest_of_files(file.parent if kind.ispkg else file)
        jobs += [dataclasses.replace(job, key=code + job.key) for job in module.jobs(assets)]
    return jobs
