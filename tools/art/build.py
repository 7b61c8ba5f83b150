#!/usr/bin/env python3
"""Draws the scripted art: every module or package in families/ has a `build(out)` that writes its sprites and rigs."""
import argparse
import importlib
import pkgutil
from pathlib import Path

from paper import Output


def remove_stale_files(out):
    for folder in ("Art", "Rigs"):
        for path in (out.root / folder).rglob("*.*"):
            if path not in out.written:
                path.unlink()


def main():
    known = [module.name for module in pkgutil.iter_modules([str(Path(__file__).parent / "families")])]
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the folder that receives Art/ and Rigs/")
    parser.add_argument("families", nargs="*", help=f"draw only these, of: {', '.join(known)}")
    args = parser.parse_args()

    out = Output(args.output)
    for family in args.families or known:
        importlib.import_module(f"families.{family}").build(out)
    if not args.families:
        remove_stale_files(out)


if __name__ == "__main__":
    main()
