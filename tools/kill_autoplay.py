#!/usr/bin/env python3
"""Kills autoplay with SIGKILL at random moments of one game, going on from the save each time.

Checks that every start succeeds, that nothing bought is lost, that no payment is half stored, and that the
game is finished in the end. Usage: tools/kill_autoplay.py build/release/autoplay [--kills N] [--seed N]
"""

import argparse
import json
import math
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing
from pathlib import Path

DATABASE = "preferences.sqlite"
WALLET = "CurrencySaveData"
AREA = "PurchasableWorldObjectSaveData_"
UPGRADES = ("PlayerUpgradesSaveData", "HrUpgradesSavaData")

# A journal of the save, kept inside the game's own transactions, in a database of its own beside the save: the
# game keeps only a save of its own making, so the trigger is a temporary one of each connection that the game
# opens to write it (see kill_autoplay_journal.c). Noting the second half of a payment is slow on purpose, so that
# many kills land between the two halves.
JOURNAL_DATABASE = "journal.sqlite"
JOURNAL = f"""
ATTACH '{{folder}}/{JOURNAL_DATABASE}' AS journal;
CREATE TEMP TRIGGER note BEFORE UPDATE ON main.preferences
WHEN new.key = '{WALLET}' OR ((new.key GLOB '{AREA}*' OR new.key IN {UPGRADES}) AND length(randomblob(2e6)))
BEGIN INSERT INTO journal VALUES(new.key, old.value, new.value); END;
"""
HOOK = Path(__file__).with_name("kill_autoplay_journal.c")


def require(condition, complaint):
    if not condition:
        sys.exit(f"{Path(sys.argv[0]).stem}: {complaint}")


def new_game(folder):
    """A folder with an empty save of the game's own making, which the journal's trigger needs."""
    folder.mkdir()
    with closing(sqlite3.connect(folder / DATABASE)) as database:
        database.execute("CREATE TABLE preferences(key TEXT PRIMARY KEY, value)")
    with closing(sqlite3.connect(folder / JOURNAL_DATABASE)) as database:
        database.execute("CREATE TABLE journal(key, old, new)")
    return folder


def build_hook(scratch):
    """Compiles what keeps the journal in each run, for LD_PRELOAD."""
    hook = Path(scratch) / "journal.so"
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", hook, HOOK, "-lsqlite3"], check=True)
    return hook


def bought_in(records):
    bought = set()
    for key, text in records:
        require(not key.endswith("_damaged"), f"the game has set {key} aside")
        if key.startswith(AREA) and json.loads(text)["isPurchased"]:
            bought.add(key)
        elif key in UPGRADES:
            bought.update((track, level) for track, top in json.loads(text).items() for level in range(top))
    return bought


def fall_of(key, old, new):
    """By how much a journal entry has lowered the wallet, or an area's remainder."""
    if key == WALLET:
        return json.loads(old)["_currencyValues"][0] - json.loads(new)["_currencyValues"][0]
    if key.startswith(AREA):
        before, after = (json.loads(text)["remainingPriceData"]["MoneyAmount"] for text in (old, new))
        return before - after
    return 0


def check_payments(journal):
    """The two halves of a payment are neighbours. Money that arrives in that frame lessens the wallet's fall."""
    entries = [("", 0)] + [(entry[0], fall_of(*entry)) for entry in journal] + [("", 0)]
    for (last_key, _), (key, fall), (next_key, next_fall) in zip(entries, entries[1:], entries[2:]):
        if fall > 0 and key == WALLET:
            is_paid_in = next_key.startswith(AREA) and next_fall >= fall
            is_upgrade = last_key in UPGRADES or next_key in UPGRADES
            require(is_paid_in or is_upgrade, f"{fall} left the wallet and bought nothing")
        elif fall > 0:
            require(last_key == WALLET, f"{key} got {fall} that never left the wallet")


def check_save(folder):
    """Gives what is bought. It reads a copy, so that recovering from the kill is left to the game."""
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(folder, copy, dirs_exist_ok=True)
        with closing(sqlite3.connect(Path(copy) / DATABASE)) as database:
            require(database.execute("PRAGMA integrity_check").fetchone() == ("ok",), "the save is damaged")
            database.execute(f"ATTACH '{Path(copy) / JOURNAL_DATABASE}' AS journal")
            journal = database.execute("SELECT * FROM journal.journal ORDER BY rowid").fetchall()
            check_payments(journal)
            bought = bought_in(database.execute("SELECT key, value FROM preferences"))
            require(journal or not bought, "the journal holds none of the payments")
            return bought


def play(command, kill_after=math.inf, hook=None):
    """Gives the exit code and the seconds that it ran. They are processor time, which other work does not use up.

    With the hook, the run keeps the journal of the save in the folder that follows --data-dir."""
    environment = dict(os.environ)
    if hook:
        folder = Path(command[command.index("--data-dir") + 1]).resolve()
        environment.update(LD_PRELOAD=str(hook), KILL_AUTOPLAY_JOURNAL=JOURNAL.format(folder=folder))
    with tempfile.TemporaryFile("w+") as log:
        game = subprocess.Popen(command, stdout=log, stderr=log, env=environment)
        seconds = 0
        while game.poll() is None:
            seconds = int(Path(f"/proc/{game.pid}/schedstat").read_text().split()[0]) / 1e9
            if seconds >= kill_after:
                game.kill()
            time.sleep(0.001)
        log.seek(0)
        output = log.read()
    complaints = ("error:", "error at", "unaccounted for", "lost:", "autoplay:")
    require(not any(words in output for words in complaints), f"a run complained:\n{output}")
    return game.returncode, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("autoplay")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()
    dice = random.Random(options.seed)

    def command(folder):
        return [options.autoplay, "--seed", str(dice.randrange(10**6)), "--data-dir", folder]

    with tempfile.TemporaryDirectory() as scratch:
        # An undisturbed game shows how long a start and the whole game take here.
        trial = new_game(Path(scratch) / "trial")
        hook = build_hook(scratch)
        start_up = play(command(trial) + ["--minutes", "0"], hook=hook)[1]
        code, whole_game = play(command(trial), hook=hook)
        require(code == 0, "the game is not finished even without kills")
        everything = check_save(trial)

        folder = new_game(Path(scratch) / "game")
        bought = set()
        for kill in range(options.kills):
            time_left = whole_game * (1 - len(bought) / len(everything))
            share = time_left / (options.kills - kill + 2)
            hits_start_up = kill % 8 == 0
            delay = dice.uniform(0, start_up) if hits_start_up else start_up + dice.uniform(0, 2 * share)
            code = play(command(folder), kill_after=delay, hook=hook)[0]
            require(code == -signal.SIGKILL, f"run {kill + 1} ended by itself, with code {code}")
            before, bought = bought, check_save(folder)
            require(before <= bought, f"lost: {before - bought}")
            print(f"kill {kill + 1:3} after {delay:.2f} s: {len(bought)} of {len(everything)} things bought")

        require(play(command(folder), hook=hook)[0] == 0 and check_save(folder) == everything, "the game was not finished")
        print(f"finished after {options.kills} kills, with nothing lost")


if __name__ == "__main__":
    main()
