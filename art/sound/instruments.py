"""The voices that the effects and the music are played on. Each returns mono samples."""
import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note such as "A4", "Bb3" or "F#5"."""
    key = SEMITONES[note[0]] + {"#": 1, "b": -1, "": 0}[note[1:-1]] + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((key - 69) / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def fade(samples, attack, release):
    """Eases both ends to silence, so that no note clicks."""
    t = np.arange(len(samples)) / RATE
    gate = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return (samples.T * np.sin(gate * np.pi / 2) ** 2).T


def struck(frequency, seconds, partials, attack=0.003, release=0.08):
    """A sum of dying sines, one for each (frequency ratio, level, decay in seconds)."""
    t = clock(seconds)
    tone = sum(level * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / decay)
               for ratio, level, decay in partials if frequency * ratio < 12000)
    return fade(tone, attack, release)


def marimba(frequency, seconds):
    return struck(frequency, seconds + 0.6, [(1, 1, 0.42), (2, 0.1, 0.2), (4, 0.24, 0.07), (9.2, 0.04, 0.02)],
                  release=0.3)


def vibraphone(frequency, seconds):
    tone = struck(frequency, seconds + 0.5, [(1, 1, 1.0), (2, 0.06, 0.5), (4, 0.14, 0.22)], 0.005, 0.45)
    return tone * (0.88 + 0.12 * np.cos(2 * np.pi * 4.6 * clock(seconds + 0.5)))


def chime(frequency, seconds):
    return struck(frequency, seconds, [(1, 1, seconds / 4), (2, 0.22, seconds / 7), (3.01, 0.08, seconds / 12)],
                  0.002, seconds / 3)


def guitar(frequency, seconds):
    # A string plucked a fifth of the way along.
    partials = [(n, np.sin(n * np.pi / 5.3) / n ** 1.45, 0.8 / n ** 0.75) for n in range(1, 13)]
    return struck(frequency, seconds + 0.15, partials, 0.004, 0.15)


def electric_piano(frequency, seconds):
    t = clock(seconds + 0.2)
    phase = 2 * np.pi * frequency * t
    return fade(np.sin(phase + (0.3 + np.exp(-t / 0.25)) * np.sin(phase)) * np.exp(-t / 1.1), 0.006, 0.2)


def flute(frequency, seconds):
    t = clock(seconds + 0.08)
    vibrato = 0.004 * np.minimum(t / 0.5, 1) * np.sin(2 * np.pi * 5 * t)
    phase = 2 * np.pi * frequency * np.cumsum(1 + vibrato) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase) + 0.07 * np.sin(3 * phase)
    return fade(0.55 * tone * np.exp(-t / 2.5), 0.05, 0.14)


def pad(frequency, seconds):
    t = clock(seconds + 0.6)
    tone = sum(level * np.sin(2 * np.pi * frequency * n * detune * t) / n ** 2
               for n in (1, 2, 3) for detune, level in ((1, 1), (0.997, 0.35), (1.004, 0.35)))
    return fade(tone, 0.6, 0.7)


def bass(frequency, seconds):
    # The overtones carry the line on a small loudspeaker.
    return struck(frequency, seconds, [(1, 1, 0.8), (2, 0.55, 0.45), (3, 0.24, 0.25), (4, 0.1, 0.14)], 0.01)


def pop(start, end, seconds):
    """A bubble: a short sine that glides from one frequency to another."""
    t = clock(seconds)
    phase = 2 * np.pi * np.cumsum(end + (start - end) * np.exp(-t / (seconds / 9))) / RATE
    return fade((np.sin(phase) + 0.1 * np.sin(2 * phase)) * np.exp(-t / (seconds / 4.5)), 0.003, seconds / 3)


def noise(random, centre, seconds):
    """Noise in a band about an octave wide, at unit power."""
    count = len(clock(seconds))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre)
    band = np.fft.irfft(np.fft.rfft(random.standard_normal(count)) * np.exp(-2 * octaves ** 2), count)
    return band / band.std()


def rustle(random, centre, seconds):
    return fade(noise(random, centre, seconds) * np.exp(-clock(seconds) / (seconds / 4)), seconds / 8, seconds / 3)
