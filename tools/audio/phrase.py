"""Turns a recipe's phrase, such as `harp .1 C4 E4+G4*2`, into a MIDI file."""
import re
import struct

from programs import AudioError

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14, "accordion": 21,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "trumpet": 56, "trombone": 57, "tuba": 58,
    "horn": 60, "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "woodblock": 115, "taiko": 116,
    "applause": 126, "gunshot": 127, "drums": 0,
}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
NOTE_OFF, NOTE_ON, PROGRAM_CHANGE = 0x80, 0x90, 0xC0
END_OF_TRACK = b"\xff\x2f\x00"
DRUM_CHANNEL = 9
VELOCITY = 100
TICKS_PER_BEAT = 500  # a tick is a millisecond at MIDI's default tempo
RELEASE_TICKS = 800


def key_of(note):
    if note.isdigit() and int(note) < 128:
        return int(note)
    match = re.fullmatch(r"([A-G])([#b]?)([0-8])", note)
    if not match:
        raise AudioError(f"'{note}' is not a note")
    return SEMITONES[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def variable_length(ticks):
    groups = [ticks & 0x7F]
    while ticks := ticks >> 7:
        groups.append(ticks & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(instrument, step_seconds, steps):
    channel = DRUM_CHANNEL if instrument == "drums" else 0
    events = [(0, bytes([PROGRAM_CHANGE | channel, INSTRUMENTS[instrument]]))]
    now = 0
    for step in steps:
        chord, _, count = step.partition("*")
        keys = [] if chord == "-" else [key_of(note) for note in chord.split("+")]
        events += [(now, bytes([NOTE_ON | channel, key, VELOCITY])) for key in keys]
        now += round(1000 * step_seconds * int(count or 1))
        events += [(now, bytes([NOTE_OFF | channel, key, 0])) for key in keys]
    events.append((now + RELEASE_TICKS, END_OF_TRACK))

    track, previous = b"", 0
    for tick, message in events:
        track += variable_length(tick - previous) + message
        previous = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track
