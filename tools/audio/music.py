"""Renders an ABC tune as a seamless loop."""
import re
from fractions import Fraction

from programs import RATE, AudioError, measure, render_midi, run, sox
from recipes import blame

AVERAGE_LEVEL = -23
PEAK_LIMIT = -4
VORBIS_QUALITY = 4


def header(text, pattern):
    match = re.search(f"^{pattern}$", text, re.MULTILINE)
    if not match:
        raise AudioError(f"no line of the form {pattern}")
    return match.groups()


def count_bars(text):
    voices = re.split(r"^V:.*$", text, flags=re.MULTILINE)[1:]
    counts = [re.sub(r"%.*", "", voice).count("|") for voice in voices]
    if len(set(counts)) != 1:
        raise AudioError(f"the voices must have the same number of bars, but have {counts}")
    return counts[0]


def loop_samples(text):
    (bar,) = header(text, r"M:(\d+/\d+)")
    beat, per_minute = header(text, r"Q:(\d+/\d+)=(\d+)")
    return round(count_bars(text) * Fraction(bar) / Fraction(beat) * 60 / int(per_minute) * RATE)


def compile_abc(source, midi):
    report = run("abc2midi", source, "-o", midi).stdout.decode(errors="replace")
    if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
        raise AudioError(f"line {complaint[1]}: {complaint[2]}")


def render_tune(source, folder, scratch):
    """Writes the tune under `folder` and returns its path in a list. What rings on past the end joins the start."""
    midi, played, tail, loop = (scratch / name for name in ("tune.mid", "played.wav", "tail.wav", "loop.wav"))
    path = folder / "music" / f"{source.stem}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    with blame(source):
        length = f"{loop_samples(source.read_text(encoding='utf-8'))}s"
        compile_abc(source, midi)
        render_midi(midi, played, reverb=True)
        sox(played, tail, "trim", length, "fade", "t", 0, "-0", 0.3)
        sox("-m", "-v", 1, played, "-v", 1, tail, loop, "trim", 0, length)
        levels = measure(loop)
        gain = min(AVERAGE_LEVEL - levels.average, PEAK_LIMIT - levels.peak)
        sox(loop, "-C", VORBIS_QUALITY, path, "gain", gain)
    return [path]
