"""The two pieces of music. Everything is mixed on a ring, so the last bar's tails sound in the first."""
import numpy as np

from instruments import (RATE, bass, chime, clock, electric_piano, flute, guitar, hertz, marimba, noise, pad, pop,
                         rustle, vibraphone)

LOUDNESS = 0.1  # root mean square: -20 dB

# The bass's two notes, then the voicing.
CHORDS = {
    "F": "F2 C3 A3 C4 F4 A4", "Fmaj7": "F2 C3 A3 C4 E4 G4", "Gm7": "G2 D3 Bb3 D4 F4 G4",
    "Am7": "A2 E2 G3 C4 E4 A4", "Bb": "Bb2 F2 Bb3 D4 F4 A4", "C": "C3 G2 G3 C4 E4 G4",
    "Csus": "C3 G2 Bb3 D4 F4 G4", "C7": "C3 G2 Bb3 C4 E4 G4", "Dm7": "D2 A2 A3 C4 D4 F4",
}

# A section is its chords and its tune. A bar has eight eighths: a note, "-" to hold it or "." to rest.
STROLL = ("F Am7 Bb C F Dm7 Gm7 C",
          "A4 - C5 F5 - - G5 A5 | G5 - E5 C5 - - . . | D5 - F5 A5 - G5 F5 - | G5 - - - . . C5 Bb4 |"
          "A4 - C5 F5 - - G5 A5 | C6 - A5 F5 - - D5 - | F5 - D5 Bb4 - D5 F5 - | E5 - - - . . . .")
STROLL_HOME = ("F Am7 Bb C Dm7 Bb Csus F",
               "A4 - C5 F5 - - G5 A5 | G5 - E5 C5 - - . . | D5 - F5 A5 - G5 F5 - | G5 - - - . E5 F5 G5 |"
               "A5 - F5 D5 - - F5 A5 | F5 - D5 Bb4 - - C5 D5 | F5 - - D5 G5 - - - | F5 - - - . . . .")
MEADOW = ("Bb C Am7 Dm7 Gm7 Am7 Bb C7",
          "F5 - - - - - D5 F5 | G5 - - - E5 - C5 - | E5 - - G5 - - E5 - | D5 - - - - - . . |"
          "D5 - - - F5 - G5 - | A5 - - G5 - - E5 - | F5 - - - D5 - F5 - | G5 - - - - - . .")
LEDGER = ("Gm7 C7 Fmaj7 Dm7 Gm7 C7 Am7 Dm7",
          ". D5 F5 A5 - - G5 - | E5 - - D5 C5 - . . | . C5 E5 G5 - - E5 - | F5 - - E5 D5 - . . |"
          ". Bb4 D5 F5 - - A5 - | G5 - - E5 - - D5 - | C5 - E5 - G5 - - E5 | D5 - - - - - . .")
LEDGER_HOME = ("Gm7 C7 Fmaj7 Dm7 Gm7 C7 F Fmaj7",
               ". D5 F5 A5 - - G5 - | E5 - - D5 C5 - . . | . C5 E5 G5 - - A5 - | C6 - - A5 F5 - . . |"
               ". Bb5 A5 G5 - - D5 - | E5 - - G5 - - E5 - | F5 - - - - - . . | . . . . A4 - C5 -")
TEA_BREAK = ("Bb Bb Am7 Dm7 Gm7 Am7 Csus C7",
             "A5 - - - F5 - D5 - | F5 - - G5 A5 - . . | G5 - - - E5 - C5 - | D5 - - E5 F5 - . . |"
             "Bb4 - D5 - F5 - - - | C5 - E5 - G5 - - - | F5 - - - D5 - F5 - | E5 - - - - - . .")


class Loop:
    """A stereo ring of samples on which notes are played by the eighth."""

    def __init__(self, tempo, sections, swing):
        self.eighth = 30 / tempo
        self.swing = swing
        self.random = np.random.default_rng(tempo)
        self.samples = np.zeros((round(sections * 64 * self.eighth * RATE), 2))

    def add(self, at, samples, level, pan=0.0, delay=0.0):
        # A little unevenness in time and touch keeps it from sounding like a machine.
        seconds = (at + self.swing * (at % 2)) * self.eighth + delay + self.random.uniform(0.004, 0.012)
        angle = (pan + 1) * np.pi / 4
        gains = level * self.random.uniform(0.88, 1) * np.array([np.cos(angle), np.sin(angle)])
        self.samples[(round(seconds * RATE) + np.arange(len(samples))) % len(self.samples)] += np.outer(samples, gains)

    def note(self, at, voice, name, eighths, level, pan=0.0, delay=0.0):
        self.add(at, voice(hertz(name), eighths * self.eighth), level, pan, delay)

    def chord(self, at, voice, names, eighths, level, pan, strum=0.0):
        for i, name in enumerate(names):
            self.note(at, voice, name, eighths, level, pan + 0.12 * (i - 1.5), i * strum)

    def tune(self, at, voice, text, level, pan):
        steps = text.replace("|", " ").split()
        assert len(steps) == 64, text
        for i, step in enumerate(steps):
            if step not in "-.":
                end = next((j for j in range(i + 1, 64) if steps[j] != "-"), 64)
                self.note(at + i, voice, step, end - i, level, pan)

    def finish(self):
        """Adds a small room, by a circular convolution, and sets the loudness."""
        count, t = len(self.samples), clock(2.0)
        for channel in self.samples.T:
            room = sum(noise(self.random, centre, 2.0) * level * np.exp(-t / decay)
                       for centre, level, decay in ((400, 0.6, 0.3), (1100, 0.9, 0.26), (3000, 0.7, 0.15)))
            room *= np.minimum(t / 0.03, 1)
            room *= 0.12 / np.linalg.norm(room)
            channel += np.fft.irfft(np.fft.rfft(channel) * np.fft.rfft(room, count), count)
        return self.samples * LOUDNESS / self.samples.std()


def bars(start, chords):
    """Yields each bar's first eighth, its bass notes and its voicing."""
    for i, name in enumerate(chords.split()):
        root, fifth, *voicing = CHORDS[name].split()
        yield start + 8 * i, root, fifth, voicing


def city():
    """A sunny stroll: marimba and flute over a picked guitar."""
    form = [(STROLL, marimba), (STROLL_HOME, marimba), (MEADOW, flute), (STROLL_HOME, vibraphone)]
    loop = Loop(100, len(form), swing=0.08)
    for section, ((chords, tune), lead) in enumerate(form):
        loop.tune(64 * section, lead, tune, 0.36 if lead is vibraphone else 0.46, 0.15)
        for at, root, fifth, voicing in bars(64 * section, chords):
            for step, name, eighths in ((0, root, 2.8), (3, root, 0.9), (4, fifth, 3.2)):
                loop.note(at + step, bass, name, eighths, 0.2 if step == 3 else 0.3)
            for step, string in enumerate((0, 2, 1, 3, 0, 2, 1, 2)):
                loop.note(at + step, guitar, voicing[string], min(2.5, 8 - step), 0.27, -0.4)
                loop.add(at + step, rustle(loop.random, 6000, 0.09), 0.016 if step % 2 else 0.009, 0.5)
            loop.chord(at, pad, voicing[:3], 8, 0.04 if lead is flute else 0.022, 0.3)
            if section > 0:
                for step in (2, 6):
                    loop.add(at + step, pop(900, 700, 0.05), 0.07, -0.2)
            if section >= 2 and at % 16 == 8:
                for step, name in zip((5, 6, 7), voicing[1:]):
                    loop.add(at + step, chime(4 * hertz(name), 0.9), 0.06, 0.55)
    return loop.finish()


def business():
    """An easy swing: vibraphone over an electric piano and brushes."""
    form = [(LEDGER, vibraphone), (TEA_BREAK, flute), (LEDGER_HOME, vibraphone)]
    loop = Loop(90, len(form), swing=0.28)
    for section, ((chords, tune), lead) in enumerate(form):
        loop.tune(64 * section, lead, tune, 0.38, 0.2)
        for at, root, fifth, voicing in bars(64 * section, chords):
            for step, name, eighths in ((0, root, 3.6), (4, fifth, 2.6), (7, root, 0.65)):
                loop.note(at + step, bass, name, eighths, 0.18 if step == 7 else 0.3)
            loop.chord(at, electric_piano, voicing, 2.4, 0.1, -0.3, strum=0.012)
            loop.chord(at + 3, electric_piano, voicing, 3.6, 0.08, -0.3, strum=0.008)
            for step in (0, 2, 3, 4, 6, 7):
                backbeat = step in (2, 6)
                loop.add(at + step, rustle(loop.random, 4200, 0.25 if backbeat else 0.08), 0.012, 0.4)
    return loop.finish()
