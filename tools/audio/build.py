#!/usr/bin/env python3
"""Renders the tunes and the effects' recipes of Resources/Audio into the sound files that the game plays."""
import argparse
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from effects import render_effect
from music import render_tune
from programs import AudioError
from recipes import read_recipes

SOURCES = Path(__file__).resolve().parents[2] / "Resources" / "Audio"


def all_tunes():
    return sorted(SOURCES.glob("music/*.abc"))


def all_recipes():
    return [recipe for path in sorted(SOURCES.glob("effects/*.txt")) for recipe in read_recipes(path)]


def render_in_scratch(render, source, folder):
    with tempfile.TemporaryDirectory() as scratch:
        return render(source, folder, Path(scratch))


def build(folder):
    jobs = [(render_tune, tune) for tune in all_tunes()] + [(render_effect, recipe) for recipe in all_recipes()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        written = {path for paths in pool.map(lambda job: render_in_scratch(*job, folder), jobs) for path in paths}
    for stale in {*folder.glob("*/*.wav"), *folder.glob("*/*.ogg")} - written:
        stale.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder that receives Audio/")
    try:
        build(parser.parse_args().output / "Audio")
    except AudioError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
