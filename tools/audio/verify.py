#!/usr/bin/env python3
"""Measures the built sounds: none is missing, silent or clipped, and every tune is long enough and loops cleanly."""
import argparse
import sys
from array import array
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from build import all_recipes, all_tunes
from programs import RATE, AudioError, measure, sox

SILENT_PEAK = -30
EFFECT_PEAK_LIMIT = -5.5
TUNE_PEAK_LIMIT = -1
SHORTEST_TUNE = 45
SEAM_SAMPLES = RATE // 50
GAP_PEAK = 0.002  # of full scale
CLICK_RATIO = 1.5  # of the step across the seam to the largest step near it


def check_levels(levels, peak_limit):
    if levels.peak < SILENT_PEAK:
        raise AudioError(f"is silent: its peak is {levels.peak} dB")
    if levels.peak > peak_limit:
        raise AudioError(f"is too loud: its peak is {levels.peak} dB")


def check_seam(path):
    samples = array("f", sox(path, "-t", "f32", "-", "remix", "-").stdout)
    end, start = samples[-SEAM_SAMPLES:], samples[:SEAM_SAMPLES]
    if any(max(map(abs, side)) < GAP_PEAK for side in (end, start)):
        raise AudioError("has a gap where it loops")
    largest_step = max(abs(after - before) for side in (end, start) for before, after in zip(side, side[1:]))
    if abs(start[0] - end[-1]) > CLICK_RATIO * largest_step:
        raise AudioError("clicks where it loops")


def check_tune(path):
    levels = measure(path)
    check_levels(levels, TUNE_PEAK_LIMIT)
    if levels.seconds < SHORTEST_TUNE:
        raise AudioError(f"lasts only {levels.seconds} s")
    check_seam(path)


def fault_of(path):
    try:
        if path.suffix == ".ogg":
            check_tune(path)
        else:
            check_levels(measure(path, "pad", 0, 0.3), EFFECT_PEAK_LIMIT)
    except AudioError as error:
        return f"{path}: {error}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that holds Audio/")
    folder = parser.parse_args().output / "Audio"
    paths = [folder / "music" / f"{tune.stem}.ogg" for tune in all_tunes()]
    paths += [folder / f"{name}.wav" for recipe in all_recipes() for name in recipe.speeds()]
    with ThreadPoolExecutor() as pool:
        faults = [fault for fault in pool.map(fault_of, paths) if fault]
    if faults:
        sys.exit("\n".join(faults))
    print(f"{len(paths)} sounds are in order")


if __name__ == "__main__":
    main()
