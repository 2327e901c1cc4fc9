"""The sound effects. They keep to F major's pentatonic scale, and so agree with both pieces of music."""
import numpy as np

from instruments import RATE, chime, fade, hertz, marimba, pop, rustle


def mix(peak, *layers):
    """Adds up layers of (start in seconds, level, samples), and scales the sum to a peak."""
    total = np.zeros(max(round(start * RATE) + len(samples) for start, _, samples in layers))
    for start, level, samples in layers:
        total[round(start * RATE):][:len(samples)] += level * samples
    return fade(total * peak / np.abs(total).max(), 0.001, 0.01)


def arpeggio(voice, notes, seconds, step, level, start=0):
    return [(start + i * step, level, voice(hertz(note), seconds)) for i, note in enumerate(notes.split())]


def make_effects():
    random = np.random.default_rng(1)
    return {
        "click": mix(0.5, (0, 1, pop(1100, hertz("F5"), 0.07)), (0, 0.08, rustle(random, 2500, 0.02))),
        # Low and nearly pure, since a tall stack plays it at up to 2.5 times this pitch.
        "stack": mix(0.6, (0, 1, pop(210, hertz("F4"), 0.17)), (0, 0.05, rustle(random, 900, 0.03))),
        # The money sounds come many times a second, so they are short and light.
        "earn_money": mix(0.45, (0, 0.12, rustle(random, 3500, 0.05)), (0, 0.7, chime(hertz("C6"), 0.12)),
                          (0.045, 1, chime(hertz("F6"), 0.26))),
        "giving_money": mix(0.42, (0, 0.3, rustle(random, 2200, 0.07)), (0.004, 1, pop(880, hertz("D5"), 0.11))),
        "unlock": mix(0.65, (0, 1.1, pop(110, hertz("F3"), 0.3)), (0, 0.08, rustle(random, 1200, 0.35)),
                      *arpeggio(marimba, "F4 A4 C5 F5", 0.2, 0.075, 0.6, 0.03),
                      *arpeggio(chime, "A5 C6 F6", 1.0, 0.015, 0.45, 0.34),
                      *arpeggio(chime, "A6 C7 F7", 0.5, 0.08, 0.1, 0.5)),
        "upgrade": mix(0.6, (0, 0.6, pop(260, hertz("C5"), 0.2)),
                       *arpeggio(chime, "C5 D5 G5 A5", 0.3, 0.05, 0.6, 0.02),
                       *arpeggio(chime, "C6 G6", 0.6, 0.02, 0.55, 0.23)),
        "ui_item_reached": mix(0.42, (0, 1, chime(hertz("A5"), 0.22)), (0, 0.25, chime(hertz("D7"), 0.1))),
    }
