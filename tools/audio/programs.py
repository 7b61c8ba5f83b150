"""Runs the outside programs: sox for signals, fluidsynth for instruments."""
import subprocess
from dataclasses import dataclass

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
FLOAT_SAMPLES = ("-e", "floating-point", "-b", 32)


class AudioError(Exception):
    """A source that cannot be rendered, or a program that failed on it."""


@dataclass(frozen=True)
class Levels:
    peak: float  # dB below full scale, as are the next two
    average: float
    loudest: float  # the average of the loudest moment
    seconds: float


def run(*command):
    try:
        result = subprocess.run([str(word) for word in command], capture_output=True)
    except FileNotFoundError:
        raise AudioError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        report = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise AudioError(report or f"{command[0]} failed with status {result.returncode}")
    return result


def sox(*arguments):
    """Runs sox with repeatable noise and no dither, so that a build always gives the same bytes."""
    return run("sox", "-R", "-D", *arguments)


def measure(path, *effects):
    """The levels of a file's loudest channel, after the given sox effects."""
    lines = sox(path, "-n", *effects, "stats").stderr.decode().splitlines()

    def figure(label):
        for line in lines:
            if line.startswith(label):
                return float(line[len(label):].split()[0])
        raise AudioError("the sound is empty")

    return Levels(figure("Pk lev dB"), figure("RMS lev dB"), figure("RMS Pk dB"), figure("Length s"))


def render_midi(midi, wav, reverb):
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-C", 0, "-R", int(reverb), "-O", "float",
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-F", wav, SOUNDFONT, midi)
