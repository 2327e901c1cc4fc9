#!/usr/bin/python3
"""Synthesises the sound effects and the music into assets/audio/, with the same bytes on every run."""
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import music
from effects import make_effects
from instruments import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "audio"


def write(name, samples):
    if abs(samples).max() > 0.9:
        sys.exit(f"{name} is too loud to encode without clipping")
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-",
                    "-C", "5", "--comment", "", OUTPUT / f"{name}.ogg"],
                   input=samples.astype("float32").tobytes(), check=True)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, samples in make_effects().items():
        write(name, samples)
    write("music_city", music.city())
    write("music_business", music.business())


if __name__ == "__main__":
    main()
