#!/usr/bin/env python3
"""Plays one game of autoplay on a small disk of its own, and checks from the file that the save holds it all.

With --fill-at and --free-at, another program takes all the room that is left once that many things are bought,
and gives it back once that many are. Mounting the disk takes root: without it the run is skipped, with the
exit code 77. Usage: tools/small_disk.py build/release/autoplay --size 1m [--fill-at N --free-at N]
"""

import argparse
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from contextlib import closing
from pathlib import Path

from kill_autoplay import AREA, DATABASE, bought_in, require

SKIPPED = 77
PURCHASE = re.compile(r"^\d+:\d\d  (\S+).*? for +\d+ ")
UPGRADE_TRACKS = ("Player", "Staff")
CANNOT_SAVE = "error: Cannot save the game"


class SmallDisk:
    """A tmpfs of the given size over a fresh folder, with a filler file that can take up all its room."""

    def __init__(self, size):
        self.folder = Path(tempfile.mkdtemp(prefix="small-disk-"))
        mount = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", self.folder],
                               capture_output=True, text=True)
        if mount.returncode != 0:
            self.folder.rmdir()
            print(f"skipped: cannot mount a small disk here, which takes root ({mount.stderr.strip()})")
            sys.exit(SKIPPED)
        self.filler = self.folder / "filler"

    def close(self):
        subprocess.run(["umount", "--lazy", self.folder], check=True)
        self.folder.rmdir()

    def fill(self):
        """Writes until the disk refuses. Called again, it takes what the game has given back meanwhile."""
        block = b"x" * 4096
        with open(self.filler, "ab", buffering=0) as filler:
            try:
                while True:
                    filler.write(block)
            except OSError:
                pass

    def free(self):
        self.filler.unlink()


def saved(folder):
    """What the save in `folder` holds as bought. It reads a copy of the database and its log, without the
    log's index, which the copy rebuilds: the game may be writing meanwhile."""
    with tempfile.TemporaryDirectory() as copy:
        for suffix in ("", "-wal"):
            if (folder / (DATABASE + suffix)).exists():
                shutil.copy(folder / (DATABASE + suffix), Path(copy) / (DATABASE + suffix))
        with closing(sqlite3.connect(Path(copy) / DATABASE)) as database:
            require(database.execute("PRAGMA integrity_check").fetchone() == ("ok",), "the save is damaged")
            bought = bought_in(database.execute("SELECT key, value FROM preferences"))
    areas = {key.removeprefix(AREA) for key in bought if isinstance(key, str)}
    return areas, len(bought) - len(areas)


def check_holds(save, purchases, when):
    areas, upgrades = saved(save)
    announced = {what for what in purchases if what not in UPGRADE_TRACKS}
    require(announced <= areas, f"{when}, the save lacks {sorted(announced - areas)}")
    upgrade_count = len(purchases) - len(announced)
    require(upgrades >= upgrade_count, f"{when}, the save holds {upgrades} of {upgrade_count} upgrades")
    return len(areas), upgrades


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("autoplay")
    parser.add_argument("--size", required=True, help="of the disk, as mount takes it: 1m, 2m")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--fill-at", type=int, help="take all room once this many things are bought")
    parser.add_argument("--free-at", type=int, help="give it back once this many are")
    options = parser.parse_args()
    require((options.fill_at is None) == (options.free_at is None), "--fill-at and --free-at go together")

    disk = SmallDisk(options.size)
    try:
        save = disk.folder / "save"
        command = [options.autoplay, "--seed", str(options.seed), "--data-dir", save]
        purchases, complaints = [], []
        is_full = False
        with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as game:
            for line in game.stdout:
                if line.startswith("{"):
                    report = line
                elif "error:" in line:
                    complaints.append(line.strip())
                if is_full:
                    disk.fill()
                if not (match := PURCHASE.match(line)):
                    continue
                purchases.append(match[1])
                if len(purchases) == options.fill_at:
                    disk.fill()
                    is_full = True
                    print(f"the disk is full after {len(purchases)} things bought")
                elif len(purchases) == options.free_at:
                    disk.free()
                    is_full = False
                    print(f"the disk has room again after {len(purchases)} things bought")
                elif options.free_at and len(purchases) == options.free_at + 3:
                    # Saving has resumed by itself, long before the game ends.
                    check_holds(save, purchases[: options.free_at], "three purchases after the room came back")
        print(report.strip())
        cannot_save = [complaint for complaint in complaints if CANNOT_SAVE in complaint]
        require(cannot_save == complaints, f"the game complained: {complaints}")
        if options.fill_at is None:
            require(game.returncode == 0 and not complaints, f"the game ended with {game.returncode}")
        else:
            # Failed saves count as errors in the report, and nothing else may go wrong.
            require(cannot_save, "the full disk never stopped a save, so the test shows nothing")
            require('"finished": true' in report and '"money_unaccounted": 0' in report, "the game went wrong")
        areas, upgrades = check_holds(save, purchases, "after the game")
        print(f"the save holds {areas} areas and {upgrades} upgrades, all that was bought")
        for complaint in cannot_save:
            print(complaint)
    finally:
        disk.close()


if __name__ == "__main__":
    main()
