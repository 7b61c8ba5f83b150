"""Renders a recipe: makes each layer, mixes them and brings the mix to its loudness."""
from phrase import INSTRUMENTS, midi_file
from programs import FLOAT_SAMPLES, RATE, AudioError, measure, render_midi, sox
from recipes import blame

PEAK_LIMIT = -6.5
LAYER_PEAK = -15  # leaves room for the sum of the layers
ROOM_FOR_ECHOES = ("pad", 0, 0.5)
SETTLE_METER = ("pad", 0.3, 0.3)  # sox leaves the first quarter second out of its loudest moment
TRIM_TAIL = ("reverse", "silence", 1, 0.002, "-58d", "fade", "t", 0.02, "reverse")


def strike(seconds, waves):
    """Starts at once and dies away."""
    decay = ("fade", "t", 0, seconds, seconds)
    return ("synth", seconds, *waves, "remix", "-", "gain", -12, "fade", "t", 0.002, *decay * 3)


def swell(seconds, waves):
    """Rises and falls."""
    return ("synth", seconds, *waves, "remix", "-", "gain", -12, "fade", "h", seconds * 0.55, seconds, seconds * 0.44)


def growl(seconds, pitch):
    """A rough voice: a buzz shaped by the two resonances of an open mouth."""
    mouth = ("equalizer", 560, "3q", 13, "equalizer", 1000, "4q", 9, "lowpass", 1500, "highpass", 90)
    return ("synth", seconds, "sawtooth", *pitch, "remix", "-", "gain", -26, *mouth, "tremolo", 29, 45,
            "fade", "q", seconds * 0.15, seconds, seconds * 0.6)


SHAPES = {"strike": strike, "swell": swell, "growl": growl}


def render_layer(layer, path):
    if layer.source in SHAPES:
        voices = sum(word.isalpha() for word in layer.arguments) or 1
        source = ("-r", RATE, "-c", voices, "-n")
        shaping = SHAPES[layer.source](layer.seconds, layer.arguments)
    elif layer.source in INSTRUMENTS:
        midi, played = path.with_suffix(".mid"), path.with_suffix(".played.wav")
        midi.write_bytes(midi_file(layer.source, layer.seconds, layer.arguments))
        render_midi(midi, played, reverb=False)
        source, shaping = (played,), ("remix", "-", "fade", "t", 0, "-0", 0.5)
    else:
        raise AudioError(f"'{layer.source}' is neither a shape nor an instrument")
    room = ROOM_FOR_ECHOES if "reverb" in layer.effects else ()
    sox(*source, *FLOAT_SAMPLES, "-c", 1, path, *shaping, *room, *layer.effects,
        "gain", "-n", LAYER_PEAK + layer.gain, "pad", layer.start)


def mix_layers(paths, mix):
    if not paths:
        raise AudioError("the sound has no layers")
    inputs = [word for path in paths for word in ("-v", 1, path)]
    sox(*(["-m"] if len(paths) > 1 else []), *inputs, mix, "highpass", 35, "lowpass", 9000, *TRIM_TAIL)


def render_effect(recipe, folder, scratch):
    """Writes the recipe's sounds under `folder` and returns their paths."""
    layers = [scratch / f"layer{index}.wav" for index in range(len(recipe.layers))]
    for layer, path in zip(recipe.layers, layers):
        with blame(layer.place):
            render_layer(layer, path)

    with blame(recipe.place):
        mix = scratch / "mix.wav"
        mix_layers(layers, mix)
        levels = measure(mix, *SETTLE_METER)
        gain = min(recipe.loudness - levels.loudest, PEAK_LIMIT - levels.peak)
        sounds = {folder / f"{name}.wav": speed for name, speed in recipe.speeds().items()}
        for path, speed in sounds.items():
            path.parent.mkdir(parents=True, exist_ok=True)
            sox(mix, "-e", "signed", "-b", 16, path, "speed", speed, "rate", RATE, "gain", gain)
    return list(sounds)
