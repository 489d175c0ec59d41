"""Tries to break the game. docs/soak.md describes the trials."""

import argparse
import fnmatch
import os
import random
import shutil
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import bad_servers
import clocks
import damaged_files
import random_play
import sudden_death
from game import Fault, Game
from homes import Homes

TRIALS = {
    "play": random_play.PLAY,
    "growth": random_play.GROWTH,
    "kills": sudden_death.KILLS,
    "disk": sudden_death.FULL_DISK,
    "files": damaged_files.TRIAL,
    "servers": bad_servers.TRIAL,
    "clocks": clocks.TRIAL,
}


def read_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("drive", type=Path, help="the pimbo-drive to play with")
    parser.add_argument("trials", nargs="*", metavar="TRIAL", help=", ".join(TRIALS) + "; all when none is named")
    parser.add_argument("--short", action="store_true", help="the few cases that ./check runs")
    parser.add_argument("--scale", type=float, default=1, help="a share of the long form's cases, or a multiple")
    parser.add_argument("--seed", type=int, default=1, help="another seed makes other cases")
    parser.add_argument("--only", default="*", metavar="PATTERN", help="the cases whose names match")
    parser.add_argument("--folder", type=Path, help="where the homes lie; those of failed cases stay")
    options = parser.parse_args()
    if unknown := set(options.trials) - set(TRIALS):
        parser.error(f"no such trial: {', '.join(unknown)}")
    return options


def choose_cases(trial, options):
    """Gives (seed, name, case) for each. Beyond the whole list, it comes round again with the next seed."""
    if options.short:
        return [(options.seed, *case) for case in trial.short.items()]
    wanted = max(round(len(trial.long) * options.scale), 1)
    order = random.Random(options.seed).sample(list(trial.long.items()), len(trial.long))
    return [(options.seed + index // len(order), *order[index % len(order)]) for index in range(wanted)]


def run_trial(title, options, homes):
    """Prints each result as it comes and a summary at the end. True when all is well."""
    trial = TRIALS[title]
    cases = [case for case in choose_cases(trial, options) if fnmatch.fnmatch(case[1], options.only)]

    def attempt(seed, name, case):
        game = Game(options.drive, options.folder / f"{title}-{name}-{seed}", f"{name} {seed}")
        try:
            counts = case(game, homes)
        except Fault as fault:
            print(f"FAILED {title} --only {name} --seed {seed}\n{fault}\nSee {game.folder}\n", flush=True)
            return None
        shutil.rmtree(game.folder)
        print(f"passed {title} {name}", flush=True)
        return counts or {}

    began = time.monotonic()
    with ThreadPoolExecutor(1 if options.short else int(os.environ.get("JOBS", os.cpu_count()))) as pool:
        passed = [counts for counts in pool.map(lambda case: attempt(*case), cases) if counts is not None]
    totals = {key: sum(counts.get(key, 0) for counts in passed) for key in sorted(set().union(*passed))}
    print(f"{title}: {len(passed)} of {len(cases)} cases passed in {time.monotonic() - began:.0f} s")
    print("".join(f"  {count:9} {key}\n" for key, count in totals.items()), end="", flush=True)

    in_full = not options.short and len(cases) >= len(trial.long)
    missed = [key for key in trial.must_count if key not in totals] if in_full else []
    if missed:
        print(f"FAILED {title} never came to: {', '.join(missed)}", flush=True)
    return 0 < len(passed) == len(cases) and not missed


def main():
    options = read_options()
    temporary = options.folder is None
    options.folder = Path(tempfile.mkdtemp(prefix="pimbo-soak-")) if temporary else options.folder.resolve()
    try:
        homes = Homes(Game(options.drive, options.folder / "homes", "homes"))
    except Fault as fault:
        sys.exit(f"FAILED to prepare the homes\n{fault}")
    titles = options.trials or [title for title, trial in TRIALS.items() if trial.short or not options.short]
    if not all([run_trial(title, options, homes) for title in titles]):
        sys.exit(1)
    if temporary:
        shutil.rmtree(options.folder)


main()
